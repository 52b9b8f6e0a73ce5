# Shared by the package tests (sourced): where the artefacts are, the version
# they must carry, a scratch folder that goes when the test ends, and the
# checks. A test reports every failed check and exits non-zero at the end.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DIST=${DIST:-$ROOT/build/dist}
# Read straight from project(), the one place the version is defined.
VERSION=$(sed -n 's/^project(Mevrolt VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
ZIP=$DIST/Mevrolt-$VERSION-win64.zip
SETUP=$DIST/Mevrolt-$VERSION-win64-setup.exe
DEB=$DIST/mevrolt-calc_${VERSION}_amd64.deb

mkdir -p "$ROOT/build"
SCRATCH=$(mktemp -d "$ROOT/build/package-test.XXXXXX")
cleanups=("rm -rf '$SCRATCH'")
at_exit() {
  local i
  for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do eval "${cleanups[i]}" || true; done
}
trap at_exit EXIT

failures=0
pass() { printf '  ok    %s\n' "$1"; }
fail() {
  printf '  FAIL  %s\n' "$1"
  shift
  [ $# -gt 0 ] && printf '        %s\n' "$@"
  failures=$((failures + 1))
}
# expect_eq WHAT ACTUAL EXPECTED
expect_eq() {
  if [ "$2" = "$3" ]; then pass "$1"; else fail "$1" "expected: $3" "actual:   $2"; fi
}
# expect_has WHAT TEXT PART: TEXT contains PART.
expect_has() {
  if [[ $2 == *"$3"* ]]; then pass "$1"; else fail "$1" "missing: $3" "in: ${2:0:400}"; fi
}
# expect_true WHAT COMMAND...: the command succeeds.
expect_true() {
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then pass "$what"; else fail "$what" "command failed: $*"; fi
}
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "  all passed"
  else
    echo "  $failures failed"
  fi
  [ "$failures" -eq 0 ]
}
require_artefacts() {
  local file
  for file in "$@"; do
    [ -f "$file" ] || { echo "missing $file: run scripts/package.sh first" >&2; exit 1; }
  done
}

# The README's worked example and lines its report must hold.
WORKED_EXAMPLE=(--model "SD(D1/480)" --channels 8 --resolution "Half D1" --fps 15 --camera 8:off --disk "2 TB" --days 30)
WORKED_LINES=("Model: SD(D1/480): Ilsen" "Total Data/Hour(MB) : 3,580.97" "HDD Full record time(Day) : 24.40 Day"
              "Disk for 30 days : 2,517.87 GB (2.46 TB)")
expect_worked_example() {
  local line
  for line in "${WORKED_LINES[@]}"; do expect_has "$1: $line" "$2" "$line"; done
}

# Wine in a throw-away prefix inside the scratch folder, never the build's
# own: what an installer does there cannot leak into other tests. With
# "persistent", one server serves every run of the test instead of one
# started per run (but then waiting for all programs to end is impossible).
use_throwaway_wine() {
  source "$ROOT/scripts/win-common.sh"
  win_find_wine
  clean_wine_prefix
  export WINEPREFIX=$SCRATCH/wineprefix
  # Copies of all but Windows' own program libraries (600 MB of the 700),
  # which nothing here writes to: those are links to the same files.
  local stores=(drive_c/windows/system32 drive_c/windows/winsxs) store
  mkdir "$WINEPREFIX"
  tar -C "$CLEAN_WINE_PREFIX" "${stores[@]/#/--exclude=./}" -cf - . | tar -C "$WINEPREFIX" -xf -
  for store in "${stores[@]}"; do cp -al "$CLEAN_WINE_PREFIX/$store" "$WINEPREFIX/$store"; done
  [ "${1:-}" = persistent ] && "$WINESERVER" -p
  cleanups+=("'$WINESERVER' -k 2>/dev/null")
}
# A file's path as Windows programs under Wine name it (drive Z: is /).
winpath() { printf 'Z:%s' "${1//\//\\}"; }
# A fresh prefix, made once for this Wine in build/ and copied for every test
# that needs one: Wine takes some ten seconds to make one, the copy a fraction
# of one. Made under a lock (tests may run side by side), in a folder of its
# own that takes the place of the old one only when complete.
CLEAN_WINE_PREFIX=$ROOT/build/wine-clean-prefix
clean_wine_prefix() {
  local lock version
  version=$("$WINE" --version)
  exec {lock}>"$CLEAN_WINE_PREFIX.lock"
  flock "$lock"
  if [ "$(cat "$CLEAN_WINE_PREFIX/.mevrolt-wine" 2>/dev/null)" != "$version" ]; then
    rm -rf "$CLEAN_WINE_PREFIX.partial"
    (
      export WINEPREFIX=$CLEAN_WINE_PREFIX.partial
      win_prefix >/dev/null
      "$WINESERVER" -w  # the registry is written when the server ends
    )
    echo "$version" >"$CLEAN_WINE_PREFIX.partial/.mevrolt-wine"
    rm -rf "$CLEAN_WINE_PREFIX"
    mv "$CLEAN_WINE_PREFIX.partial" "$CLEAN_WINE_PREFIX"
  fi
  exec {lock}>&-
}
# Mevrolt.exe's window: CALCULATE pressed with the start-up values shows this
# total, read by the window tests' driver, which then closes the window.
PRESS_CALCULATE=$ROOT/build/win/bin/mevrolt_press_calculate.exe
START_TOTAL=9,872.58
expect_window_calculates() {
  local what=$1
  shift
  "$WINE" "$@" </dev/null >/dev/null 2>&1 &
  local program=$!
  expect_eq "$what: CALCULATE shows" "$(timeout 60 "$WINE" "$PRESS_CALCULATE" --total </dev/null | tr -d '\r')" \
    "$START_TOTAL"
  if timeout 20 tail --pid="$program" -f /dev/null; then pass "$what: closes"; else fail "$what: closes"; kill "$program"; fi
}
# Asks Windows about the packaged programs (tests/package_probe/probe.cpp).
PROBE=$ROOT/build/win/bin/mevrolt_package_probe.exe
# The version block's fixed part: the version's digits, padded to four.
VERSION_FIXED=$(printf '%s000' "${VERSION//./}" | sed 's/^\(.\)\(.\)\(.\)\(.\).*/\1.\2.\3.\4/')
# expect_version_block WHAT FILE DESCRIPTION [ORIGINAL_NAME]: a version
# block as setup.exe, Uninstall.exe and mevrolt-calc.exe carry it, and the icon.
expect_version_block() {
  local original=
  [ -n "${4:-}" ] && original="OriginalFilename=$4
"
  expect_eq "$1: version block" "$("$WINE" "$PROBE" version "$2" </dev/null | tr -d '\r')" "Fixed=$VERSION_FIXED
CompanyName=The Mevrolt developers
FileDescription=$3
FileVersion=$VERSION
LegalCopyright=Copyright (c) 2026 The Mevrolt developers
${original}ProductName=Mevrolt
ProductVersion=$VERSION
Icon=yes"
}
# The Windows path of a file or folder under the prefix's drive C.
unix_path() { printf '%s/drive_c/%s' "$WINEPREFIX" "$(printf '%s' "${1#C:\\}" | tr '\\' /)"; }
