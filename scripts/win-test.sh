#!/usr/bin/env bash
# Builds Mevrolt.exe and its window tests with mingw-w64, compares the
# Windows build's number texts with the native build's, and runs the tests
# under Wine in a virtual X display: all of them at 96 dpi in the build's own
# prefix, then the high-resolution ones in a throw-away prefix set to 144 dpi.
# Arguments go to the 96-dpi run of the test program (for example
# --gtest_filter=MainDialogTest.*). Exits non-zero when a run fails.
set -euo pipefail
source "$(dirname "$0")/win-common.sh"

HIGH_DPI=144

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
    shift
    win_find_wine
    win_prefix
    status=0
    MEVROLT_TEST_DPI=96 run_tests "$@" || status=$?

    # Made anew each run (one set-up serves every high-resolution case) and
    # removed afterwards, so the build's prefix stays at 96 dpi.
    WINEPREFIX=$(mktemp -d "$WIN_BUILD/wineprefix-${HIGH_DPI}dpi.XXXXXX")
    trap 'rm -rf "$WINEPREFIX"' EXIT
    win_prefix "$HIGH_DPI"
    MEVROLT_TEST_DPI=$HIGH_DPI run_tests --gtest_filter='HighDpi*' || status=$?
    exit "$status"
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
# Large enough for the window at 144 dpi.
exec xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" "$0" --inside-display "$@"
