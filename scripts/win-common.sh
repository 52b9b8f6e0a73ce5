# Shared by the win-*.sh scripts (sourced, not run): the cross build of the
# Windows program in build/win and a Wine prefix of its own beside it.

WIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WIN_BUILD=$WIN_ROOT/build/win

# Quiet Wine, in a prefix that belongs to this build, that never offers to
# install its .NET or HTML runtimes.
export WINEPREFIX=$WIN_BUILD/wineprefix
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

win_fail() {
    echo "error: $*" >&2
    exit 1
}

# Configures the cross build (quick once done: a target added since the last
# run must be known before it can be built), then builds the given targets.
win_build() {
    command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
        win_fail "the mingw-w64 cross compiler is missing (Debian: apt-get install g++-mingw-w64-x86-64-posix)"
    cmake -S "$WIN_ROOT" -B "$WIN_BUILD" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$WIN_ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
    cmake --build "$WIN_BUILD" -j2 --target "$@"
}

# Debian installs the 64-bit loader as wine64 on the PATH, or only under
# /usr/lib/wine when the wine wrapper package is absent.
win_find_wine() {
    local candidate
    for candidate in wine64 /usr/lib/wine/wine64 wine; do
        if command -v "$candidate" >/dev/null; then
            WINE=$(command -v "$candidate")
            WINESERVER=$(command -v wineserver || echo "$(dirname "$WINE")/wineserver")
            return 0
        fi
    done
    win_fail "Wine is missing (Debian: apt-get install wine64)"
}

# Creates the prefix on first use; Wine brings it up to date by itself later.
# The mark is written last, so a set-up that was cut short runs again. The
# argument sets the screen resolution in dots per inch (default 96) on every
# call, so one prefix serves every resolution and a run cut short at another
# one leaves nothing behind for the next.
win_prefix() {
    local mark=$WINEPREFIX/.mevrolt-prefix-ready dpi=${1:-96}
    if [ ! -f "$mark" ]; then
        echo "Creating the Wine prefix in $WINEPREFIX ..."
        "$WINE" wineboot -i </dev/null >/dev/null 2>&1 || win_fail "wineboot could not create $WINEPREFIX"
        # Wine draws the window frames itself rather than waiting for a
        # window manager: a bare X server has none, and Wine would wait for
        # it on every window that closes.
        "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 ||
            win_fail "could not set up $WINEPREFIX"
        # The Korean texts (the About button, the About menu item, the request
        # for a number) need a Korean font. Wine links its dialog font to
        # "Gulim" for the glyphs it lacks; Nanum Gothic (fonts-nanum) stands in.
        "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Gulim /d NanumGothic /f \
            </dev/null >/dev/null 2>&1 || win_fail "could not set up $WINEPREFIX"
        touch "$mark"
    fi
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        </dev/null >/dev/null 2>&1 || win_fail "could not set $WINEPREFIX to $dpi dpi"
}
