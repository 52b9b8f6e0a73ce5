#!/usr/bin/env bash
# Builds Mevrolt.exe with mingw-w64 and opens it under Wine on the current
# X display.
set -euo pipefail
source "$(dirname "$0")/win-common.sh"

win_build Mevrolt
if [ -z "${DISPLAY:-}" ]; then
    echo "Built $WIN_BUILD/bin/Mevrolt.exe, but there is no display to show it on (DISPLAY is not set)." >&2
    echo "Run this from a graphical session, or in a virtual one: xvfb-run -a $0" >&2
    exit 2
fi
win_find_wine
win_prefix
exec "$WINE" "$WIN_BUILD/bin/Mevrolt.exe" </dev/null
