// The marks and measures the page's benchmark (web/bench.mjs) reads.
export function mark(name) {
  performance.mark(name);
}

// `work`'s answer, timed as `name`.
export function measured(name, work) {
  const start = performance.now();
  const answer = work();
  performance.measure(name, { start });
  return answer;
}
