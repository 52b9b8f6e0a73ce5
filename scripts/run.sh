#!/usr/bin/env bash
# Runs Mevrolt. With a display, builds the Windows program and opens the
# calculator window under Wine. Without one, or with arguments, builds and
# runs the command-line calculator instead (arguments go to mevrolt-calc).
# With --web, builds the page and serves it on 127.0.0.1 until Ctrl-C
# (--web PORT for a fixed port; any free one otherwise).
# Installs what is missing first (Debian, as root).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--web" ]; then
  scripts/setup.sh web
  scripts/build-web.sh --page
  exec node web/serve.mjs build/web/site "${2:-0}"
fi

if [ $# -eq 0 ] && [ -n "${DISPLAY:-}" ]; then
  scripts/setup.sh all
  exec scripts/win-run.sh
fi

scripts/setup.sh native
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/native -j"$(nproc)" --target mevrolt-calc >/dev/null
if [ $# -eq 0 ]; then
  echo "No display (DISPLAY is not set), so the window cannot open; to see it, run this under X"
  echo "or as: xvfb-run -a scripts/run.sh. Meanwhile, an example calculation with mevrolt-calc:"
  echo
  set -- --model "SD(D1/480)" --channels 8 --resolution "Half D1" --fps 15 --camera 8:off --disk "2 TB" --days 30
  echo "\$ mevrolt-calc $(printf '%q ' "$@")"
fi
exec build/native/cli/mevrolt-calc "$@"
