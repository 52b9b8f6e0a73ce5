#!/usr/bin/env bash
# The Debian package: its files and fields, lintian, and the packaged
# mevrolt-calc run from a throw-away root (never installed on this machine).
source "$(dirname "$0")/lib.sh"
require_artefacts "$DEB"
echo "deb: $(basename "$DEB")"

expect_eq "file list" "$(dpkg-deb -c "$DEB" | awk '{print $1, $2, $6}' | sort)" "$(sort <<'LIST'
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
-rwxr-xr-x root/root ./usr/bin/mevrolt-calc
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/mevrolt-calc/
-rw-r--r-- root/root ./usr/share/doc/mevrolt-calc/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/mevrolt-calc/copyright
drwxr-xr-x root/root ./usr/share/lintian/
drwxr-xr-x root/root ./usr/share/lintian/overrides/
-rw-r--r-- root/root ./usr/share/lintian/overrides/mevrolt-calc
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/mevrolt-calc.1.gz
LIST
)"

field() { dpkg-deb -f "$DEB" "$1"; }
expect_eq "Package" "$(field Package)" mevrolt-calc
expect_eq "Version" "$(field Version)" "$VERSION"
expect_eq "Architecture" "$(field Architecture)" amd64
expect_eq "Section" "$(field Section)" utils
expect_eq "Maintainer" "$(field Maintainer)" "The Mevrolt developers <mevrolt@example.org>"
expect_eq "no dependencies (static binary)" "$(field Depends)" ""
expect_eq "synopsis" "$(field Description | head -1)" "Storage calculator for digital video recorders"

# Clean apart from the overrides the package explains; info-level findings too.
status=0
findings=$(lintian --info --pedantic --fail-on error,warning,info,pedantic "$DEB" 2>&1) || status=$?
findings=$(grep -v 'running with root privileges' <<<"$findings" || true)
expect_eq "lintian finds nothing (status $status)" "$status:$findings" "0:"

root=$SCRATCH/root
dpkg-deb -x "$DEB" "$root"
calc=$root/usr/bin/mevrolt-calc
expect_eq "--version" "$("$calc" --version)" "mevrolt-calc $VERSION"
expect_worked_example "worked example" "$("$calc" "${WORKED_EXAMPLE[@]}")"
expect_has "statically linked" "$(file -b "$calc")" "statically linked"

man=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/mevrolt-calc.1.gz" 2>&1 >/dev/null)
expect_eq "man page renders without warnings" "$man" ""
expect_has "man page title" "$(zcat "$root/usr/share/man/man1/mevrolt-calc.1.gz" | head -1)" "\"Mevrolt $VERSION\""
expect_has "copyright names the licence" "$(cat "$root/usr/share/doc/mevrolt-calc/copyright")" "License: Expat"
expect_has "changelog starts with this version" "$(zcat "$root/usr/share/doc/mevrolt-calc/changelog.gz" | head -1)" \
  "mevrolt-calc ($VERSION)"
finish
