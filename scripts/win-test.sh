#!/usr/bin/env bash
# Builds Mevrolt.exe and its window tests with mingw-w64, compares the
# Windows build's number texts with the native build's, and runs the tests
# under Wine, each screen of the table below a virtual X display of its own:
# all of them on the first screen, the tests of the window on its screen on
# the others. One Wine prefix serves every screen; its resolution is set
# before each. Arguments go to the run on the first screen (for example
# --gtest_filter=MainDialogTest.*). Exits non-zero when a run fails.
set -euo pipefail
source "$(dirname "$0")/win-common.sh"

# WIDTHxHEIGHT DPI and the directions the window scrolls in there (none,
# vertical, both): the screens people have, less a taskbar where they have
# one (Wine's own desktop has none, so the work area is the whole screen).
SCREENS=(
    "1280x1024 96 none"       # the first: every test
    "1920x1020 144 vertical"  # a 1080p screen at 150 % less its taskbar
    "1280x1024 144 vertical"
    "1366x728 120 vertical"   # a 1366 x 768 laptop at 125 % less its taskbar
    "3840x2100 192 none"      # a 4K screen at 200 %: room for the grown window
    "800x600 144 both"        # too small either way
)
SCREEN_TESTS='ScreenTest.*'

# Runs the test program in the current prefix, then ends that prefix's Wine
# processes, so that none is left behind on a display that is about to go.
run_tests() {
    local status=0
    timeout --kill-after=10 600 "$WINE" "$WIN_BUILD/bin/mevrolt_win_tests.exe" "$@" </dev/null || status=$?
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
    return "$status"
}

if [ "${1:-}" = "--inside-display" ]; then
    dpi=$2 scrolls=$3
    shift 3
    win_find_wine
    win_prefix "$dpi"
    MEVROLT_TEST_DPI=$dpi MEVROLT_TEST_SCROLLS=$scrolls run_tests "$@"
    exit
fi

win_build Mevrolt mevrolt_win_tests number_corpus
win_find_wine
win_prefix

# The Windows build renders and reads the seeded number corpus exactly as the
# native build does.
cmake -S "$WIN_ROOT" -B "$WIN_ROOT/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$WIN_ROOT/build/native" -j2 --target number_corpus >/dev/null
(cd "$WIN_BUILD" && cmake -DNATIVE="$WIN_ROOT/build/native/tests/number_corpus/number_corpus" \
    -DCROSS="$(find "$WIN_BUILD" -name number_corpus.exe -print -quit)" -DEMULATOR="$WINE" \
    -DCASES="${MEVROLT_NUMBER_CORPUS_CASES:-300000}" -P "$WIN_ROOT/tests/number_corpus/compare_outputs.cmake")
"$WINESERVER" -k 2>/dev/null || true

command -v xvfb-run >/dev/null || win_fail "xvfb-run is missing (Debian: apt-get install xvfb xauth)"
status=0
first=1
for screen in "${SCREENS[@]}"; do
    read -r size dpi scrolls <<<"$screen"
    echo "== Screen $size at $dpi dpi"
    if [ "$first" = 1 ]; then
        args=("$@")
        first=0
    else
        args=(--gtest_filter="$SCREEN_TESTS")
    fi
    xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" "$0" --inside-display "$dpi" "$scrolls" "${args[@]}" || status=1
done
exit "$status"
