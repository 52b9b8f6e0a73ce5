#!/usr/bin/env bash
# Runs every test: the native suite (a Release build with gcc), the page (the engine, form and session suites as WebAssembly under
# node, its number texts against the native build's, and the page itself in
# Chromium), the native suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (a Debug build with clang), short fuzz runs, the real Windows program under
# Wine, and the downloads (zip, installer, Debian package) made and tested.
# Installs what is missing first (Debian, as root). Warnings are errors in
# every build it makes.
#
# Usage: scripts/test.sh [--long]
#   --long  compares the cross builds' number texts on the full corpus of
#           four million values instead of three hundred thousand.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") ;;
  --long) export MEVROLT_NUMBER_CORPUS_CASES=4000000 ;;
  *) echo "usage: $0 [--long]" >&2; exit 2 ;;
esac
export MEVROLT_WERROR=ON

scripts/setup.sh all
jobs=$(nproc)

# Each step's heading says how long the run has taken so far.
step() { printf '\n== %s (at %dm%02ds)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60)); }

# A step's script must be there and executable: a missing one is a failure,
# never a skipped step.
script() {
  if [ ! -f "$1" ] || [ ! -x "$1" ]; then
    echo "test.sh: $1 is missing or not executable" >&2
    exit 1
  fi
  "$@"
}

step "native build (Release, gcc) and tests"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"

step "WebAssembly build, its suites under node, and the page in Chromium"
script scripts/build-web.sh -DMEVROLT_NATIVE_NUMBER_CORPUS="$PWD/build/native/tests/number_corpus/number_corpus"
ctest --test-dir build/web --output-on-failure -j"$jobs"
(cd web && MEVROLT_CALC="$PWD/../build/native/cli/mevrolt-calc" node --test tests/)

step "AddressSanitizer + UndefinedBehaviorSanitizer (Debug, clang)"
CC=clang CXX=clang++ cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DMEVROLT_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"

step "fuzzing (short runs from the seed corpus)"
script scripts/fuzz.sh short

step "Windows program under Wine"
script scripts/win-test.sh

step "downloads: zip, installer and Debian package"
script scripts/package-test.sh

step "all tests passed"
