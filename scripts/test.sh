#!/usr/bin/env bash
# Runs every test: the native suite (a Release build with gcc), the page (the
# engine, form and session suites as WebAssembly under node, its number texts
# against the native build's, and the page itself in Chromium), the native
# suite under AddressSanitizer and UndefinedBehaviorSanitizer (a Debug build
# at -O1 with clang, the fuzzers built in it), short fuzz runs, the real
# Windows program under Wine, and the downloads (zip, installer, Debian
# package) made and tested.
# Installs what is missing first (Debian, as root). Warnings are errors in
# every build it makes.
#
# Usage: scripts/test.sh [--long]
#   --long  compares the number texts on more of the seeded corpus: the
#           native suite's comparisons on two million values instead of
#           200,000, the cross builds' on the full four million instead of
#           300,000.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") ;;
  --long) export MEVROLT_NATIVE_CORPUS_CASES=2000000 MEVROLT_NUMBER_CORPUS_CASES=4000000 ;;
  *) echo "usage: $0 [--long]" >&2; exit 2 ;;
esac
export MEVROLT_WERROR=ON
jobs=$(nproc)
mkdir -p build/logs

# Each step's heading says how long the run has taken so far, and a line at
# its end how long the step took, on the clock and on the processors (a step
# whose processor time is well below twice its clock time mostly waits); the
# run ends with every step's times and the total, also when a step fails.
names=() times=() cpus=() current="" started=0 cpu_started=0
clock() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
# cpu: the seconds of processor time the finished child processes have
# taken, from the second line of the shell's own `times` (which a subshell
# would not see).
cpu=0
cpu_now() {
  local file=build/logs/times.$BASHPID
  times >"$file"
  cpu=$(awk 'NR == 2 { split($0, t, /[ms ]+/); printf "%d", t[1] * 60 + t[2] + t[3] * 60 + t[4] }' "$file")
  rm -f "$file"
}
step_done() {
  [ -n "$current" ] || return 0
  local took=$((SECONDS - started))
  cpu_now
  names+=("$current") times+=("$took") cpus+=("$((cpu - cpu_started))")
  printf -- '-- %s (processors %s): %s\n' "$(clock "$took")" "$(clock "$((cpu - cpu_started))")" "$current"
  current=""
}
step() {
  step_done
  cpu_now
  current=$* started=$SECONDS cpu_started=$cpu
  printf '\n== %s (at %s)\n' "$current" "$(clock "$SECONDS")"
}

# Steps that mostly wait (for downloads, for Wine's windows) run alongside
# the ones that compute: `alongside NAME` runs the steps of the function NAME
# in the background with their output in build/logs/NAME.log, and `joined
# NAME` waits for them, then shows that output and their times.
declare -A alongside_pid=()
alongside() {
  local name=$1
  step_done
  printf '\n== started alongside what follows: %s (at %s)\n' "$name" "$(clock "$SECONDS")"
  (
    names=() times=() cpus=() current=""
    times_file=build/logs/$name.times
    trap 'step_done; for i in "${!names[@]}"; do printf "%s\t%s\t%s\n" "${times[i]}" "${cpus[i]}" "${names[i]}"; done >"$times_file"' EXIT
    "$name"
  ) >"build/logs/$name.log" 2>&1 </dev/null &
  alongside_pid[$name]=$!
}
joined() {
  local status=0 took cpu name
  step_done
  wait "${alongside_pid[$1]}" || status=$?
  unset "alongside_pid[$1]"
  printf '\n== %s, which ran alongside (joined at %s):\n' "$1" "$(clock "$SECONDS")"
  cat "build/logs/$1.log"
  while IFS=$'\t' read -r took cpu name; do
    names+=("$name (alongside)") times+=("$took") cpus+=("$cpu")
  done <"build/logs/$1.times"
  return "$status"
}

summary() {
  local status=$? i
  step_done
  # A step that failed ends the run only once what runs alongside has ended.
  for i in "${!alongside_pid[@]}"; do joined "$i" || true; done
  printf '\n== Time by step%s\n' "$([ "$status" -eq 0 ] || echo ' (the run failed)')"
  printf '%8s  %10s  %s\n' clock processors step
  for i in "${!names[@]}"; do
    printf '%8s  %10s  %s\n' "$(clock "${times[i]}")" "$(clock "${cpus[i]}")" "${names[i]}"
  done
  cpu_now
  printf '%8s  %10s  total\n' "$(clock "$SECONDS")" "$(clock "$cpu")"
  [ "$status" -eq 0 ] && printf '\nall tests passed\n'
  return "$status"
}
trap summary EXIT

# A step's script must be there and executable: a missing one is a failure,
# never a skipped step.
script() {
  if [ ! -f "$1" ] || [ ! -x "$1" ]; then
    echo "test.sh: $1 is missing or not executable" >&2
    exit 1
  fi
  "$@"
}

# What the native build needs first; the cross builds', the page's and the
# downloads' tools come in while it builds and runs.
installs() {
  step "installs: the cross builds', the page's and the downloads' tools"
  scripts/setup.sh all
}
step "installs: what the native build needs"
scripts/setup.sh native
alongside installs

# The builds compile each test program as one unit (MEVROLT_UNITY_TESTS).
step "native build (Release, gcc) and tests"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release -DMEVROLT_UNITY_TESTS=ON >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"
joined installs

# The Windows steps build their programs (a cross build) and then mostly
# wait for windows and processes under Wine: they run while the page and the
# sanitizer build compile. Each screen and each download test has an X
# display of its own, one after the other.
windows() {
  step "Windows cross build (mingw-w64): the window, its tests, mevrolt-calc.exe, the test helpers"
  cmake -S . -B build/win -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DMEVROLT_UNITY_TESTS=ON >/dev/null
  cmake --build build/win -j"$jobs"
  step "Windows program under Wine"
  script scripts/win-test.sh
  step "downloads: zip, installer and Debian package"
  script scripts/package-test.sh
}
alongside windows

step "WebAssembly build and its suites under node"
script scripts/build-web.sh -DMEVROLT_UNITY_TESTS=ON \
  -DMEVROLT_NATIVE_NUMBER_CORPUS="$PWD/build/native/tests/number_corpus/number_corpus"
ctest --test-dir build/web --output-on-failure -j"$jobs"

# The page in Chromium waits on the browser as much as it computes: it runs
# while the sanitizer build compiles.
page() {
  step "the page in Chromium"
  (cd web && MEVROLT_CALC="$PWD/../build/native/cli/mevrolt-calc" node --test tests/)
}
alongside page

# The fuzzers are built here too, in the same tree as scripts/fuzz.sh uses.
step "AddressSanitizer + UndefinedBehaviorSanitizer (Debug at -O1, clang), with the fuzzers"
CC=clang CXX=clang++ cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DMEVROLT_SANITIZE=ON -DMEVROLT_FUZZ=ON \
  -DMEVROLT_UNITY_TESTS=ON >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"

step "fuzzing (short runs from the seed corpus)"
script scripts/fuzz.sh short
joined page
joined windows
