#!/usr/bin/env bash
# One version, defined in project() and nowhere else in the sources, is the
# one every artefact shows: the packaged Mevrolt.exe's version block, About
# box and window title (read back from the file), mevrolt-calc --version,
# the Debian package's version and the file names.
source "$(dirname "$0")/lib.sh"
require_artefacts "$ZIP" "$SETUP" "$DEB"
echo "version $VERSION everywhere"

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
