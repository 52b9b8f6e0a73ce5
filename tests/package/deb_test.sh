#!/usr/bin/env bash
# The Debian package: its files and fields, lintian, the packaged
# mevrolt-calc run from a throw-away root (never installed on this machine)
# with the help's examples in a copy of the example files, the man page at
# 80 columns, and the changelog with every release's own notes.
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
drwxr-xr-x root/root ./usr/share/doc/mevrolt-calc/examples/
-rw-r--r-- root/root ./usr/share/doc/mevrolt-calc/examples/settings.json
-rw-r--r-- root/root ./usr/share/doc/mevrolt-calc/examples/site.json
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

status=0
help=$(python3 "$ROOT/tests/cli/doc_examples.py" "$calc" "$root/usr/share/doc/mevrolt-calc/examples") || status=$?
expect_eq "the help's examples run in a copy of the examples (status $status)" "$(grep -v '^ok ' <<<"$help")" ""
expect_eq "the examples are the sources'" "$(diff -r "$ROOT/packaging/examples" "$root/usr/share/doc/mevrolt-calc/examples")" ""

man=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/mevrolt-calc.1.gz" 2>&1 >/dev/null)
expect_eq "man page renders without warnings" "$man" ""
expect_eq "man page lines at most 80 columns" "$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$root/usr/share/man/man1/mevrolt-calc.1.gz" |
  python3 -c 'import sys; print("\n".join(l for l in sys.stdin.read().splitlines() if len(l) > 80))')" ""
expect_has "man page has a --quote example" "$(zcat "$root/usr/share/man/man1/mevrolt-calc.1.gz")" \
  '$ mevrolt\-calc \-\-quote site.json'
expect_has "man page title" "$(zcat "$root/usr/share/man/man1/mevrolt-calc.1.gz" | head -1)" "\"Mevrolt $VERSION\""
expect_has "copyright names the licence" "$(cat "$root/usr/share/doc/mevrolt-calc/copyright")" "License: Expat"
expect_has "changelog starts with this version" "$(zcat "$root/usr/share/doc/mevrolt-calc/changelog.gz" | head -1)" \
  "mevrolt-calc ($VERSION)"
zcat "$root/usr/share/doc/mevrolt-calc/changelog.gz" >"$SCRATCH/changelog"
expect_eq "changelog: Debian reads every release, newest first" \
  "$(dpkg-parsechangelog -l "$SCRATCH/changelog" --all --format rfc822 | sed -n 's/^Version: //p' | tr '\n' ' ')" \
  "$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$ROOT/CHANGELOG.md" | tr '\n' ' ')"
# Each Debian entry read back as Markdown ("  * " a note, "    " its further
# lines) is CHANGELOG.md's entry of that version, with its date.
expect_eq "changelog: each release's own notes and date" "$(python3 - "$ROOT/CHANGELOG.md" "$SCRATCH/changelog" <<'PY'
import email.utils
import re
import sys

markdown = {}
for version, date, notes in re.findall(r"^## (\S+) \((\S+)\)\n(.*?)(?=^## |\Z)", open(sys.argv[1]).read(),
                                       re.M | re.S):
    markdown[version] = (date, notes.strip())
debian = re.findall(r"^mevrolt-calc \((\S+)\) unstable; urgency=medium\n\n(.*?)\n\n -- [^\n]*>  ([^\n]*)$",
                    open(sys.argv[2]).read(), re.M | re.S)
for version, notes, date in debian:
    notes = "\n".join("- " + line[4:] if line.startswith("  * ") else line[2:] for line in notes.split("\n"))
    date = email.utils.parsedate_to_datetime(date).strftime("%Y-%m-%d")
    expected = markdown.pop(version, None)
    if expected is None:
        print(f"{version}: not in CHANGELOG.md")
    elif (date, notes) != expected and not (expected[1] == "" and notes == "- No notes yet."):
        print(f"{version}: {date} {notes[:300]!r}\n  is not CHANGELOG.md's {expected[0]} {expected[1][:300]!r}")
for version in markdown:
    print(f"{version}: missing")
PY
)" ""
finish
