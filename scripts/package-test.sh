#!/usr/bin/env bash
# Makes the downloads with scripts/package.sh and tests them: the version in
# every artefact, the Debian package, the packaging script on bad input,
# mevrolt-calc.exe against the native program, and the zip and the installer
# under Wine in a virtual X display. Installs what is missing first (Debian,
# as root). Exits non-zero if any test failed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh package
scripts/package.sh
# The window tests' driver presses CALCULATE in the unpacked and the
# installed Mevrolt.exe; the probe asks Windows about the packaged programs.
source scripts/win-common.sh
win_build mevrolt_press_calculate mevrolt_package_probe >/dev/null

status=0
for test in version deb package_script calc_identity; do
  "tests/package/${test}_test.sh" || status=1
done
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash -c 'status=0; for test in zip installer; do "tests/package/${test}_test.sh" || status=1; done; exit $status' ||
  status=1
exit $status
