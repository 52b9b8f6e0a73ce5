#!/usr/bin/env bash
# One version, defined in project() and nowhere else in the sources, is the
# one every artefact shows: the packaged Mevrolt.exe's version block, About
# box and window title (read back from the file), mevrolt-calc --version,
# the Debian package's version and the file names. And how versions are
# named: the configure refuses a name whose version block another name would
# share, or one not above the last release.
source "$(dirname "$0")/lib.sh"
require_artefacts "$ZIP" "$SETUP" "$DEB"
echo "version $VERSION everywhere"

# The configure's check in script mode, on a change log of two headings:
# prints the fixed part, or "refused:" and the one line that stops the
# configure. (The cases' versions are far from this one, which must be
# nowhere else in the sources.)
cat >"$SCRATCH/check.cmake" <<'CMAKE'
include(${SCHEME})
mevrolt_check_version("${NAME}" "${CHANGELOG}")
mevrolt_fixed_version("${NAME}" fixed)
message(NOTICE "fixed ${fixed}")
CMAKE
check_version() {
  printf '# Changelog\n\n## %s (2026-12-16)\n\n- New.\n\n## %s (2026-12-15)\n\n- Old.\n' "$2" "$3" \
    >"$SCRATCH/CHANGELOG.md"
  local out
  if out=$(cmake -DSCHEME="$ROOT/cmake/version_scheme.cmake" -DNAME="$1" -DCHANGELOG="$SCRATCH/CHANGELOG.md" \
             -P "$SCRATCH/check.cmake" 2>&1); then
    echo "$out"
  else
    echo "refused: $(sed -n '/^CMake Error at/{n;s/^ *//;p;}' <<<"$out")"
  fi
}
rule="a version is one digit, a dot and two digits (x.19 is followed by x.20)"
while IFS='|' read -r name top previous expected; do
  expect_eq "version $name, CHANGELOG.md at $top, $previous" "$(check_version "$name" "$top" "$previous")" "$expected"
done <<CASES
7.14|7.14|7.13|fixed 7.1.4.0
7.20|7.20|7.19|fixed 7.2.0.0
8.00|8.00|7.99|fixed 8.0.0.0
7.15|7.14|7.13|fixed 7.1.5.0
7.100|7.100|7.13|refused: version 7.100: its version block's 7.1.0.0 is also 7.10's; $rule
7.2|7.2|7.13|refused: version 7.2: its version block's 7.2.0.0 is also 7.20's; $rule
72.34|72.34|7.13|refused: version 72.34: its version block's 7.2.3.4 is also 7.234's; $rule
7.23456|7.23456|7.13|refused: version 7.23456: the version block holds four digits at most; $rule
7.13|7.14|7.13|refused: version 7.13 (7.1.3.0) must be above CHANGELOG.md's last release, 7.14 (7.1.4.0)
7.14|7.14|7.20|refused: version 7.14 (7.1.4.0) must be above CHANGELOG.md's last release, 7.20 (7.2.0.0)
CASES

expect_true "project() has a version" test -n "$VERSION"
# Outside CMakeLists.txt only the change log (its entries) and docs/ (dated
# measurements) may spell the version out.
copies=$(cd "$ROOT" && git grep -nE "(^|[^0-9.,])${VERSION//./\\.}([^0-9]|$)" -- . \
  ':!CMakeLists.txt' ':!CHANGELOG.md' ':!docs/' || true)
expect_eq "no second copy in the sources" "$copies" ""
expect_eq "CHANGELOG.md starts with it" "$(grep -m1 '^## ' "$ROOT/CHANGELOG.md" | cut -d' ' -f2)" "$VERSION"

unzip -q "$ZIP" -d "$SCRATCH/zip"
exe=$SCRATCH/zip/Mevrolt.exe
resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
# The fixed part spells the version digit by digit, padded to four numbers.
digits=${VERSION//./}000
fixed="${digits:0:1}, ${digits:1:1}, ${digits:2:1}, ${digits:3:1}"
for line in "FILEVERSION $fixed" "PRODUCTVERSION $fixed" "VALUE \"FileVersion\", \"$VERSION\"" \
            "VALUE \"ProductVersion\", \"$VERSION\"" "\"Mevrolt, $VERSION\""; do
  expect_has "Mevrolt.exe resources: $line" "$resources" "$line"
done
expect_has "Mevrolt.exe window title" "$(strings -el "$exe")" " - Version $VERSION"

dpkg-deb -x "$DEB" "$SCRATCH/root"
expect_eq "mevrolt-calc --version" "$("$SCRATCH/root/usr/bin/mevrolt-calc" --version)" "mevrolt-calc $VERSION"
expect_eq "Debian package version" "$(dpkg-deb -f "$DEB" Version)" "$VERSION"
finish
