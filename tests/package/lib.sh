# Shared by the package tests (sourced): where the artefacts are, the version
# they must carry, a scratch folder that goes when the test ends, and the
# checks. A test reports every failed check and exits non-zero at the end.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DIST=${DIST:-$ROOT/build/dist}
# Read straight from project(), the one place the version is defined.
VERSION=$(sed -n 's/^project(Mevrolt VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
ZIP=$DIST/Mevrolt-$VERSION-win64.zip
SETUP=$DIST/Mevrolt-$VERSION-win64-setup.exe
DEB=$DIST/mevrolt-calc_${VERSION}_amd64.deb

mkdir -p "$ROOT/build"
SCRATCH=$(mktemp -d "$ROOT/build/package-test.XXXXXX")
cleanups=("rm -rf '$SCRATCH'")
at_exit() {
  local i
  for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do eval "${cleanups[i]}" || true; done
}
trap at_exit EXIT

failures=0
pass() { printf '  ok    %s\n' "$1"; }
fail() {
  printf '  FAIL  %s\n' "$1"
  shift
  [ $# -gt 0 ] && printf '        %s\n' "$@"
  failures=$((failures + 1))
}
# expect_eq WHAT ACTUAL EXPECTED
expect_eq() {
  if [ "$2" = "$3" ]; then pass "$1"; else fail "$1" "expected: $3" "actual:   $2"; fi
}
# expect_has WHAT TEXT PART: TEXT contains PART.
expect_has() {
  if [[ $2 == *"$3"* ]]; then pass "$1"; else fail "$1" "missing: $3" "in: ${2:0:400}"; fi
}
# expect_true WHAT COMMAND...: the command succeeds.
expect_true() {
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then pass "$what"; else fail "$what" "command failed: $*"; fi
}
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "  all passed"
  else
    echo "  $failures failed"
  fi
  [ "$failures" -eq 0 ]
}
require_artefacts() {
  local file
  for file in "$@"; do
    [ -f "$file" ] || { echo "missing $file: run scripts/package.sh first" >&2; exit 1; }
  done
}

# Wine in a throw-away prefix inside the scratch folder, never the build's
# own: what an installer does there cannot leak into other tests.
use_throwaway_wine() {
  source "$ROOT/scripts/win-common.sh"
  export WINEPREFIX=$SCRATCH/wineprefix
  win_find_wine
  win_prefix >/dev/null
  # One server for all the runs of the test rather than one per run: once
  # the server that set up the prefix has gone, start one that stays.
  "$WINESERVER" -w
  "$WINESERVER" -p
  cleanups+=("'$WINESERVER' -k 2>/dev/null")
}
# The Windows path of a file or folder under the prefix's drive C.
unix_path() { printf '%s/drive_c/%s' "$WINEPREFIX" "$(printf '%s' "${1#C:\\}" | tr '\\' /)"; }
