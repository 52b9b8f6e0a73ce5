#!/usr/bin/env bash
# scripts/package.sh on a machine that lacks a tool: one clear line naming
# the Debian package, a failed exit, and no artefact, whole or partial, in
# the output folder; likewise when the installer compiler fails half-way,
# after the Debian package and the zip were already made.
source "$(dirname "$0")/lib.sh"
echo "package.sh on bad input"

# A PATH like this machine's, without the named programs.
path_without() {
  local shadow=$SCRATCH/path-without-$1 dir program
  mkdir -p "$shadow"
  IFS=: read -r -a dirs <<<"$PATH"
  for dir in "${dirs[@]}"; do
    for program in "$dir"/*; do
      [ -x "$program" ] && [ ! -e "$shadow/${program##*/}" ] && ln -s "$program" "$shadow/"
    done
  done
  for program in "$@"; do rm -f "$shadow/$program"; done
  echo "$shadow"
}
leftovers() { ls -A "$1" 2>/dev/null; ls -d "$ROOT"/build/dist-partial.* 2>/dev/null; }

cases=(
  "x86_64-w64-mingw32-g++-posix|g++-mingw-w64-x86-64-posix"
  "makensis|nsis"
)
for entry in "${cases[@]}"; do
  program=${entry%%|*}
  package=${entry#*|}
  out=$SCRATCH/dist-without-$program
  status=0
  PATH=$(path_without "$program") "$ROOT/scripts/package.sh" "$out" >/dev/null 2>"$SCRATCH/err" || status=$?
  expect_eq "without $program: fails" "$status" 1
  expect_eq "without $program: one line on standard error" "$(wc -l <"$SCRATCH/err")" 1
  expect_has "without $program: names the package" "$(cat "$SCRATCH/err")" "install the Debian package $package"
  expect_eq "without $program: no artefact" "$(leftovers "$out")" ""
done

# A makensis that fails once the other two packages exist.
mkdir -p "$SCRATCH/broken"
printf '#!/bin/sh\necho "makensis: out of disk space" >&2\nexit 1\n' >"$SCRATCH/broken/makensis"
chmod +x "$SCRATCH/broken/makensis"
out=$SCRATCH/dist-broken-nsis
status=0
PATH=$SCRATCH/broken:$PATH "$ROOT/scripts/package.sh" "$out" >/dev/null 2>"$SCRATCH/err" || status=$?
expect_eq "makensis failing half-way: fails" "$status" 1
expect_has "makensis failing half-way: says which step" "$(cat "$SCRATCH/err")" "package.sh: failed: cpack -G ZIP;NSIS"
expect_eq "makensis failing half-way: no artefact" "$(leftovers "$out")" ""
finish
