#!/usr/bin/env bash
# Builds the page with Debian's emscripten into build/web: the deployable
# folder build/web/site/ (static files only), and the engine, form, io,
# session and quote test suites as WebAssembly. --page builds the page
# alone; other arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

target=()
if [ "${1:-}" = "--page" ]; then
  target=(--target mevrolt_site)
  shift
fi
emcmake cmake -S . -B build/web "$@" >/dev/null
cmake --build build/web -j"$(nproc)" "${target[@]}"
