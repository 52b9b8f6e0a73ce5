#!/usr/bin/env bash
# Builds Mevrolt.exe and its window tests with mingw-w64 and runs the tests
# under Wine in a virtual X display. Arguments go to the test program (for
# example --gtest_filter=MainDialogTest.*). Exits with the tests' status.
set -euo pipefail
source "$(dirname "$0")/win-common.sh"

if [ "${1:-}" = "--inside-display" ]; then
    shift
    win_find_wine
    win_prefix
    status=0
    timeout --kill-after=10 600 "$WINE" "$WIN_BUILD/bin/mevrolt_win_tests.exe" "$@" </dev/null || status=$?
    # Leave no Wine process behind on a display that is about to go.
    "$WINESERVER" -k 2>/dev/null || true
    exit "$status"
fi

win_build Mevrolt mevrolt_win_tests
win_find_wine
command -v xvfb-run >/dev/null || win_fail "xvfb-run is missing (Debian: apt-get install xvfb xauth)"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inside-display "$@"
