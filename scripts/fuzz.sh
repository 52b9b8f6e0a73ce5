#!/usr/bin/env bash
# Fuzzes the grouped format, the custom size reading, the whole form, the
# settings document (as --json and a share link read it) and the quote
# document with libFuzzer, under AddressSanitizer and UndefinedBehaviorSanitizer (clang).
#
# Usage: scripts/fuzz.sh [short|long] [target ...]
#   short  (default; part of scripts/test.sh) a bounded number of runs from
#          the seed corpus in fuzz/corpus/<target>, with a fixed seed so that
#          every run tries the same inputs. Leaves the seed corpus untouched.
#   long   FUZZ_SECONDS (default 600) per target with a random seed; what it
#          learns stays in build/fuzz/corpus/<target> for the next long run.
#          To keep a new input as a seed:
#            build/asan/fuzz/<target>_fuzzer -merge=1 fuzz/corpus/<target> build/fuzz/corpus/<target>
# Targets: format_grouped, custom_size, form_actions, settings_document,
# quote_document, link_reading (default: all). link_reading is the page's own
# script reading a project link (fuzz/link_reading.mjs), run by node with a
# fuzzing loop of its own rather than by libFuzzer.
# The fuzzers are built in the sanitizer build, build/asan, configured exactly
# as scripts/test.sh configures it (so neither rebuilds for the other); their
# logs, finds and learnt inputs stay in build/fuzz. A failing input is saved
# under build/fuzz/artifacts/<target>/; run the fuzzer with that file as its
# only argument to replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-short}
[ $# -gt 0 ] && shift
case "$mode" in
  short | long) ;;
  *) echo "usage: $0 [short|long] [format_grouped|custom_size|form_actions|settings_document|quote_document|link_reading ...]" >&2; exit 2 ;;
esac
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(format_grouped custom_size form_actions settings_document quote_document link_reading)

# Runs per target in short mode: about five seconds each on two busy cores.
declare -A short_runs=([format_grouped]=150000 [custom_size]=15000 [form_actions]=6000 [settings_document]=6000
                       [quote_document]=3000 [link_reading]=1000)
for target in "${targets[@]}"; do
  [ -n "${short_runs[$target]:-}" ] || { echo "unknown target: $target" >&2; exit 2; }
done

sanitizer=build/asan
build=build/fuzz
mkdir -p "$build/logs"
built=()
for target in "${targets[@]}"; do [ "$target" = link_reading ] || built+=("${target}_fuzzer"); done
if [ ${#built[@]} -gt 0 ]; then
  CC=clang CXX=clang++ cmake -S . -B "$sanitizer" -DCMAKE_BUILD_TYPE=Debug -DMEVROLT_SANITIZE=ON -DMEVROLT_FUZZ=ON \
    -DMEVROLT_UNITY_TESTS=ON >/dev/null
  if ! cmake --build "$sanitizer" -j"${JOBS:-$(nproc)}" --target "${built[@]}" >"$build/logs/build.log" 2>&1; then
    tail -40 "$build/logs/build.log" >&2
    exit 1
  fi
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
for target in "${targets[@]}"; do
  artifacts="$build/artifacts/$target"
  mkdir -p "$artifacts"
  if [ "$mode" = short ]; then
    work="$build/short/$target"  # new inputs land here, never among the seeds
    rm -rf "$work" && mkdir -p "$work"
    options=(-runs="${short_runs[$target]}" -seed=1 -max_total_time=60)
  else
    work="$build/corpus/$target"
    mkdir -p "$work"
    options=(-max_total_time="${FUZZ_SECONDS:-600}")
  fi
  log="$build/logs/$target.log"
  start=$SECONDS
  if [ "$target" = link_reading ]; then
    if [ "$mode" = short ]; then runs=(${short_runs[$target]} 1); else runs=($((${FUZZ_SECONDS:-600} * 40)) $RANDOM); fi
    if node fuzz/link_reading.mjs "${runs[@]}" "$artifacts" >"$log" 2>&1; then
      printf '%-15s ok    %3ds  %s\n' "$target" $((SECONDS - start)) "$(tail -1 "$log")"
    else
      printf '%-15s FAIL  %3ds  (log: %s)\n' "$target" $((SECONDS - start)) "$log"
      grep -E 'property failed|Error' "$log" | head -20 >&2 || tail -30 "$log" >&2
      status=1
    fi
    continue
  fi
  if "$sanitizer/fuzz/${target}_fuzzer" "${options[@]}" -timeout=10 -artifact_prefix="$artifacts/" \
       "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    printf '%-15s ok    %3ds  %s\n' "$target" $((SECONDS - start)) \
      "$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 | tr -s '\t ' ' ')"
  else
    printf '%-15s FAIL  %3ds  (log: %s)\n' "$target" $((SECONDS - start)) "$log"
    grep -E 'property failed|ERROR: |SUMMARY: |runtime error|Test unit written' "$log" | head -20 >&2 || tail -30 "$log" >&2
    status=1
  fi
done
exit $status
