#!/usr/bin/env bash
# Runs every test: the native suite, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, short fuzz runs, the real Windows program
# under Wine, the downloads (zip, installer, Debian package) made and
# tested, and the page: the engine and form suites as WebAssembly under node,
# its number texts against the native build's, and the page itself in
# Chromium. Installs what is missing first (Debian, as root).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh all
jobs=$(nproc)

step() { printf '\n== %s\n' "$*"; }

step "native build and tests"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"

step "WebAssembly build, its suites under node, and the page in Chromium"
scripts/build-web.sh -DMEVROLT_NATIVE_NUMBER_CORPUS="$PWD/build/native/tests/number_corpus/number_corpus"
ctest --test-dir build/web --output-on-failure -j"$jobs"
(cd web && MEVROLT_CALC="$PWD/../build/native/cli/mevrolt-calc" node --test tests/)

step "AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DMEVROLT_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"

if [ -x scripts/fuzz.sh ]; then
  step "fuzzing (short runs from the seed corpus)"
  scripts/fuzz.sh short
fi

step "Windows program under Wine"
scripts/win-test.sh

step "downloads: zip, installer and Debian package"
scripts/package-test.sh

step "all tests passed"
