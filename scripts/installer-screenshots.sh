#!/usr/bin/env bash
# Pictures of the installer's pages and of mevrolt-calc.exe's Korean message
# in a console, under Wine in a virtual X display, into docs/ (or the folder
# given): installer-welcome.png, installer-directory.png,
# installer-finish.png, installer-again.png (setup over an installed
# Mevrolt), uninstall-running.png (the uninstaller while Mevrolt runs),
# console-korean.png. Needs the downloads
# (scripts/package.sh) and ImageMagick (import). Uses a throw-away Wine prefix.
set -euo pipefail
source "$(dirname "$0")/win-common.sh"
out=${1:-$WIN_ROOT/docs}
out=$(cd "$out" && pwd)
version=$(sed -n 's/^project(Mevrolt VERSION \([0-9.]*\) .*/\1/p' "$WIN_ROOT/CMakeLists.txt")
setup=$WIN_ROOT/build/dist/Mevrolt-$version-win64-setup.exe
probe=$WIN_BUILD/bin/mevrolt_package_probe.exe

if [ "${2:-}" = "--inside-display" ]; then
    win_find_wine
    export WINEPREFIX
    WINEPREFIX=$(mktemp -d "$WIN_ROOT/build/screenshots.XXXXXX")
    trap '"$WINESERVER" -k 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
    win_prefix
    shot() {  # shot NAME TITLE: the window whose title begins with TITLE
        local geometry
        geometry=$("$WINE" "$probe" window "$2" </dev/null | tr -d '\r')
        sleep 1  # let the page finish painting
        import -window root -crop "$geometry" +repage "$out/$1.png"
        echo "Saved $out/$1.png ($geometry)"
    }
    next() { "$WINE" "$probe" press "Mevrolt Setup" 1 </dev/null; sleep 1; }

    "$WINE" "$setup" </dev/null >/dev/null 2>&1 &
    setup_run=$!
    shot installer-welcome "Mevrolt Setup"
    next  # to the licence
    next  # I Agree: to the folder
    shot installer-directory "Mevrolt Setup"
    next  # Install; the files page goes on to Finish by itself
    installed="$WINEPREFIX/drive_c/Program Files/Mevrolt"
    for _ in $(seq 60); do [ -f "$installed/Uninstall.exe" ] && break; sleep 1; done
    sleep 3
    shot installer-finish "Mevrolt Setup"
    kill "$setup_run"
    wait "$setup_run" 2>/dev/null || true

    # Setup again: it names the installed version and its own.
    "$WINE" "$setup" </dev/null >/dev/null 2>&1 &
    setup_run=$!
    shot installer-again "Mevrolt Setup"
    kill "$setup_run"
    wait "$setup_run" 2>/dev/null || true

    # The uninstaller while Mevrolt runs: Retry or Cancel.
    "$WINE" 'C:\Program Files\Mevrolt\Mevrolt.exe' </dev/null >/dev/null 2>&1 &
    program=$!
    "$WINE" "$probe" window "Mevrolt " </dev/null >/dev/null
    "$WINE" 'C:\Program Files\Mevrolt\Uninstall.exe' '_?=C:\Program Files\Mevrolt' </dev/null >/dev/null 2>&1 &
    uninstall_run=$!
    "$WINE" "$probe" window "Mevrolt Uninstall" </dev/null >/dev/null
    "$WINE" "$probe" press "Mevrolt Uninstall" 1 </dev/null
    sleep 2
    shot uninstall-running "Mevrolt Uninstall"
    kill "$uninstall_run" "$program" 2>/dev/null || true
    wait 2>/dev/null || true

    # cmd.exe in Wine's own console window, at the US code page, in a
    # monospaced font that has Korean glyphs (fonts-nanum), as a Korean
    # Windows console has.
    "$WINE" reg add 'HKCU\Console' /v FaceName /d NanumGothicCoding /f </dev/null >/dev/null 2>&1
    "$WINE" wineconsole cmd /k "chcp 437 & cd /d C:\\Program Files\\Mevrolt & mevrolt-calc --custom-gb abc" \
        </dev/null >/dev/null 2>&1 &
    shot console-korean "C:\\windows\\system32\\cmd.exe"
    exit 0
fi

command -v import >/dev/null || win_fail "ImageMagick is missing (Debian: apt-get install imagemagick)"
[ -f "$setup" ] || win_fail "missing $setup: run scripts/package.sh first"
win_build mevrolt_package_probe >/dev/null
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$out" --inside-display
