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
# emscripten's commands are Python scripts that Debian's wrappers start with
# the first python3 on the PATH, some hundred times a build of the page.
# Debian's own, the one its emscripten is made for, starts directly; a
# version manager's shim put before it costs half a second of processor time
# a start.
if [ -z "${EMSDK_PYTHON:-}" ] && [ -x /usr/bin/python3 ]; then
  export EMSDK_PYTHON=/usr/bin/python3
fi
jobs=$(nproc)
mkdir -p build/logs

# Each step's heading says how long the run has taken so far, and a line at
# its end how long the step took, on the clock and on the processors (a step
# whose processor time is well below twice its clock time mostly waits); the
# run ends with every step's times and the total, also when a step fails.
names=() times=() cpus=() current="" started=0 cpu_started=0
clock() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
# cpu: the seconds of processor time this shell's steps have taken: what its
# finished child processes have taken (the second line of the shell's own
# `times`, which a subshell would not see), less what the steps running
# alongside took. The shell reaps a background job as soon as it ends, in
# the middle of whatever step runs then, so without that the step running
# at that moment would count the other's time as its own as well.
# cpu_all: every finished child's time and the shell's own, for the total.
declare -A alongside_pid=() alongside_cpu=()
cpu=0 cpu_all=0
cpu_now() {
  local file=build/logs/times.$BASHPID name gone before
  # The jobs whose time the figures hold are those reaped before `times`
  # ran: asked before and after it until both answers agree.
  while :; do
    before=$(alongside_gone)
    times >"$file"
    gone=$(alongside_gone)
    [ "$gone" = "$before" ] && break
  done
  for name in $gone; do
    [ -n "${alongside_cpu[$name]:-}" ] ||
      alongside_cpu[$name]=$(cat "build/logs/$name.cpu" 2>/dev/null || echo 0)
  done
  local beside=0
  for name in "${!alongside_cpu[@]}"; do beside=$((beside + alongside_cpu[$name])); done
  read -r cpu cpu_all < <(awk -v beside="$beside" '
    { split($0, t, /[ms ]+/); s = t[1] * 60 + t[2] + t[3] * 60 + t[4] }
    NR == 1 { own = s } NR == 2 { printf "%d %d\n", s - beside + 0.5, s + own + 0.5 }' "$file")
  rm -f "$file"
}
# The jobs started alongside that have ended and been reaped (their process
# is gone; one that has ended but is not yet reaped still answers).
alongside_gone() {
  local name
  for name in "${!alongside_pid[@]}"; do
    kill -0 "${alongside_pid[$name]}" 2>/dev/null || echo "$name"
  done | sort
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
# NAME` waits for them, then shows that output and their times. At its end
# the job writes its steps' times to build/logs/NAME.times and all the
# processor time it took (its own and its children's: what this shell's
# figures gain when it is reaped) to build/logs/NAME.cpu.
alongside() {
  local name=$1
  step_done
  printf '\n== started alongside what follows: %s (at %s)\n' "$name" "$(clock "$SECONDS")"
  rm -f "build/logs/$name.times" "build/logs/$name.cpu"
  (
    names=() times=() cpus=() current=""
    alongside_pid=() alongside_cpu=()  # the other jobs are not this one's children
    trap 'step_done
          for i in "${!names[@]}"; do printf "%s\t%s\t%s\n" "${times[i]}" "${cpus[i]}" "${names[i]}"; done \
            >"build/logs/'"$name"'.times"
          cpu_now; echo "$cpu_all" >"build/logs/'"$name"'.cpu"' EXIT
    "$name"
  ) >"build/logs/$name.log" 2>&1 </dev/null &
  alongside_pid[$name]=$!
}
joined() {
  local status=0 took cpu name
  step_done
  wait "${alongside_pid[$1]}" || status=$?
  printf '\n== %s, which ran alongside (joined at %s):\n' "$1" "$(clock "$SECONDS")"
  cat "build/logs/$1.log"
  while IFS=$'\t' read -r took cpu name; do
    names+=("$name (alongside)") times+=("$took") cpus+=("$cpu")
  done <"build/logs/$1.times"
  # Reaped now: its time is taken out of this shell's steps from here on.
  cpu_now
  unset "alongside_pid[$1]"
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
  printf '%8s  %10s  total\n' "$(clock "$SECONDS")" "$(clock "$cpu_all")"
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

# The build trees this command makes are Ninja's: make starts a shell and a
# cmake process or more for each file it compiles and reads every target's
# makefiles again, processor time Ninja does without. A tree made before
# keeps its own generator (cmake takes this only for a new one), so the
# scripts that share a tree (fuzz.sh, package.sh, win-test.sh) work on
# either.
export CMAKE_GENERATOR=Ninja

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
