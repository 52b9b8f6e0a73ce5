// The marks and measures the page's benchmark (web/bench.mjs) reads, made
// only when it asks for them (the address's query holds "bench"): a page in
// use keeps none.
const benchmarking = new URLSearchParams(location.search).has('bench');

export function mark(name) {
  if (benchmarking) performance.mark(name);
}

// `work`'s answer, timed as `name` for the benchmark.
export function measured(name, work) {
  if (!benchmarking) return work();
  const start = performance.now();
  const answer = work();
  performance.measure(name, { start });
  return answer;
}
