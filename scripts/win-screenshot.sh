#!/usr/bin/env bash
# Takes docs/screenshot.png: Mevrolt.exe under Wine in a virtual X display,
# after a press on CALCULATE with the start-up values. Needs ImageMagick
# (import) besides what win-test.sh needs. With --about the picture shows
# the About box over the window instead; with --top or --bottom the window is
# scrolled to that end. SCREEN (WIDTHxHEIGHT, default 1280x1024) and DPI
# (default 96) set the virtual screen, SCREENSHOT the picture's file.
set -euo pipefail
source "$(dirname "$0")/win-common.sh"

if [ "${1:-}" = "--inside-display" ]; then
    out=$2 dpi=$3
    shift 3
    win_find_wine
    win_prefix "$dpi"
    "$WINE" "$WIN_BUILD/bin/Mevrolt.exe" </dev/null &
    geometry=$("$WINE" "$WIN_BUILD/bin/mevrolt_press_calculate.exe" "$@" </dev/null | tr -d '\r')
    sleep 2  # let the last paint reach the screen
    import -window root -crop "$geometry" +repage "$out"
    "$WINESERVER" -k 2>/dev/null || true
    echo "Saved $out ($geometry)"
    exit 0
fi

command -v import >/dev/null || win_fail "ImageMagick is missing (scripts/setup.sh docs, or on Debian: apt-get install imagemagick)"
win_build Mevrolt mevrolt_press_calculate
win_find_wine
out=${SCREENSHOT:-$WIN_ROOT/docs/screenshot.png}
exec xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24 -nolisten tcp" "$0" --inside-display "$out" "${DPI:-96}" "$@"
