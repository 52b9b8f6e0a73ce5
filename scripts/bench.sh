#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints the medians that
# docs/performance.md reports.
#
# Usage: scripts/bench.sh [filter]   a regular expression over the benchmark
#                                    names: scripts/bench.sh OnCalculate; the
#                                    process timing and peak memory run for
#                                    no filter or one matching BM_Process
#   BENCH_PROCESSES  benchmark processes to start (default 5): each has its
#                    own address layout, which moves the micro-benchmarks by
#                    more than repetitions inside one process do
#   BENCH_REPS       repetitions in each process (default 5)
#   HYPERFINE_RUNS   starts of each program for the process timing (default 300)
# The medians are taken over every repetition of every process. The machine
# is shared: the load average is printed before and after.
set -euo pipefail
cd "$(dirname "$0")/.."

filter=${1:-.}
processes=${BENCH_PROCESSES:-5}
reps=${BENCH_REPS:-5}
build=build/bench
out=$build/results

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVROLT_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target mevrolt_bench mevrolt-calc trivial_program >/dev/null
rm -rf "$out" && mkdir -p "$out"
calc=$build/cli/mevrolt-calc
trivial=$build/bench/trivial_program

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$processes"); do
  "$build/bench/mevrolt_bench" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
    --benchmark_out="$out/run$i.json" --benchmark_out_format=json >/dev/null 2>"$out/run$i.log"
done

echo
echo "Google Benchmark: median of $processes processes x $reps repetitions (real time; CPU time)"
jq -rs '
  def median: sort | if length % 2 == 1 then .[length / 2 | floor] else (.[length / 2 - 1] + .[length / 2]) / 2 end;
  def fmt: if . >= 100 then (. * 10 | round / 10 | tostring) else (. * 100 | round / 100 | tostring) end;
  [.[].benchmarks[] | select(.run_type == "iteration")]
  | group_by(.run_name)
  | sort_by(.[0].family_index, .[0].per_family_instance_index)[]
  | (.[0] | [to_entries[] | select(.key | test("allocs")) | "\(.key)=\(.value | fmt)"] | join(" ")) as $counters
  | "\(.[0].run_name | .[0:48] | . + " " * (48 - length)) \(map(.real_time) | median | fmt) \(.[0].time_unit)"
    + "  (cpu \(map(.cpu_time) | median | fmt))  \(.[0].label // "")  \($counters)"
' "$out"/run*.json

if [ "$filter" = . ] || [[ BM_Process =~ $filter ]]; then
  echo
  echo "Process from start to printed report: hyperfine, median of ${HYPERFINE_RUNS:-300} starts"
  hyperfine -N --warmup 20 --runs "${HYPERFINE_RUNS:-300}" --export-json "$out/process.json" \
    -n "mevrolt-calc" "$calc" \
    -n "mevrolt-calc (README example)" \
    "$calc --model 'SD(D1/480)' --channels 8 --resolution 'Half D1' --fps 15 --camera 8:off --disk '2 TB' --days 30" \
    -n "trivial static C++ program" "$trivial" >/dev/null 2>"$out/process.log"
  jq -r '.results[] | "\(.command | .[0:32] | . + " " * (32 - length)) median \(.median * 1e6 | round / 1000) ms  (min \(.min * 1e6 | round / 1000), user \(.user * 1e6 | round / 1000), system \(.system * 1e6 | round / 1000))"' \
    "$out/process.json"
  echo
  echo "Peak resident memory (/usr/bin/time, largest of 5 runs)"
  for program in "$calc" "$trivial"; do
    peak=0
    for _ in 1 2 3 4 5; do
      kb=$(/usr/bin/time -f %M "$program" 2>&1 >/dev/null | tail -1)
      [ "$kb" -gt "$peak" ] && peak=$kb
    done
    printf '%-32s %s kB\n' "$(basename "$program")" "$peak"
  done
  echo "linked: $(file -b "$calc" | grep -oE 'statically linked|dynamically linked')"
fi
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
