#!/usr/bin/env bash
# The Windows zip: what it holds (at its top, so that Explorer's Extract All
# makes one folder), its README, the programs' version blocks,
# mevrolt-calc.exe in a console and with the Command Prompt examples of its
# help and of README.txt run in the unpacked folder, and both programs
# started from there under Wine (needs an X display; the runner gives Xvfb).
source "$(dirname "$0")/lib.sh"
require_artefacts "$ZIP" "$PRESS_CALCULATE" "$PROBE"
echo "zip: $(basename "$ZIP")"

folder=$SCRATCH/Mevrolt-$VERSION-win64
unzip -q "$ZIP" -d "$folder"
expect_eq "files, at the top" "$(cd "$folder" && find . | sort | tr '\n' ' ')" \
  ". ./LICENSE.txt ./Mevrolt.exe ./README.txt ./mevrolt-calc.exe ./settings.json ./site.json "
expect_eq "the example files are the sources'" \
  "$(cd "$ROOT/packaging/examples" && for f in *; do cmp -s "$f" "$folder/$f" || echo "$f differs"; done)" ""
for text in README.txt LICENSE.txt; do
  expect_eq "$text has Windows line ends only" "$(grep -c $'\r$' "$folder/$text")" "$(wc -l <"$folder/$text")"
done
expect_has "README.txt names the version" "$(head -1 "$folder/README.txt")" "Mevrolt $VERSION for Windows"
expect_has "LICENSE.txt is the MIT licence" "$(cat "$folder/LICENSE.txt")" "Copyright (c) 2026 The Mevrolt developers"
readme=$(tr -d '\r' <"$folder/README.txt")
expect_has "README.txt says how this copy is removed" "$readme" \
  "This copy was unpacked from the zip and is not installed: to remove it,
delete this folder."
expect_has "README.txt shows --quote" "$readme" "  mevrolt-calc --quote site.json"

use_throwaway_wine
cd "$folder"
expect_eq "mevrolt-calc.exe --version" "$("$WINE" mevrolt-calc.exe --version </dev/null)" "mevrolt-calc $VERSION"
expect_worked_example "mevrolt-calc.exe worked example" "$("$WINE" mevrolt-calc.exe "${WORKED_EXAMPLE[@]}" </dev/null)"

expect_version_block "mevrolt-calc.exe" mevrolt-calc.exe "Mevrolt storage calculator for the command line" \
  mevrolt-calc.exe
# The window program's block is as it always was.
expect_eq "Mevrolt.exe: version block" "$("$WINE" "$PROBE" version Mevrolt.exe </dev/null | tr -d '\r')" \
  "Fixed=$VERSION_FIXED
FileVersion=$VERSION
OriginalFilename=Mevrolt.exe
ProductName=Mevrolt
ProductVersion=$VERSION
Icon=yes"
expect_has "mevrolt-calc.exe runs as the invoker" "$(strings -a mevrolt-calc.exe)" 'level="asInvoker"'

# A Korean message in a console whose code page has no Korean: the screen,
# read back as wide characters, shows it right.
screen=$("$WINE" "$PROBE" console 437 mevrolt-calc.exe --custom-gb abc </dev/null | tr -d '\r')
expect_has "console: exit status" "$screen" "exit=2"
expect_has "console: Korean message shown right at code page 437" "$screen" \
  'mevrolt-calc: --custom-gb "abc": 숫자를 입력하십시오.'
expect_has "console: standard output reaches it too" \
  "$("$WINE" "$PROBE" console 437 mevrolt-calc.exe --list models </dev/null | tr -d '\r')" "3  HD(1080/240): Travik16"
# Into a pipe the same message keeps its UTF-8 bytes.
expect_eq "pipe: the message's UTF-8 bytes" "$("$WINE" mevrolt-calc.exe --custom-gb abc 2>&1 </dev/null | tr -d '\r')" \
  "$("$ROOT/build/native/cli/mevrolt-calc" --custom-gb abc 2>&1)"

# Every Command Prompt example of the help and of README.txt runs in cmd.exe
# as typed, with the example files the zip holds: from one batch file, which
# takes a line as it is typed (Wine's command line would quote it once
# more), each example's exit status noted after it.
examples=$( ("$WINE" mevrolt-calc.exe --help </dev/null | tr -d '\r' |
              sed -n '/^Examples (Command Prompt):$/,/^$/{/^  /s/^  //p}'
            awk '/type for example:$/ {on = 1; next} on && /^  / {sub(/^  /, ""); print; next}
                 on && /^[^ ]/ {exit}' <<<"$readme") | awk '!seen[$0]++')
expect_true "help and README.txt have Command Prompt examples" test "$(wc -l <<<"$examples")" -ge 10
: >examples.bat
while IFS= read -r example; do
  printf '@%s\r\n@>>statuses.txt echo %%errorlevel%%\r\n' "$example" >>examples.bat
done <<<"$examples"
"$WINE" cmd /c examples.bat </dev/null >/dev/null 2>&1 || true
paste -d '\t' <(echo "$examples") <(tr -d '\r' <statuses.txt 2>/dev/null) >"$SCRATCH/statuses"
while IFS=$'\t' read -r example status; do
  expect_eq "cmd.exe: $example" "$status" 0
done <"$SCRATCH/statuses"
expect_has "cmd.exe: the CSV file" "$(head -1 cameras.csv)" "camera,camera_text,record"
expect_has "cmd.exe: the quote's CSV file" "$(head -1 quote.csv)" "recorder"
expect_has "cmd.exe: the quote's cameras CSV file" "$(head -1 quote-cameras.csv)" "camera_name"
expect_has "cmd.exe: the example settings" "$("$WINE" mevrolt-calc.exe --json settings.json </dev/null)" \
  '"fullRecordDaysText": "24.40 Day"'
rm -f cameras.csv quote.csv quote-cameras.csv examples.bat statuses.txt

expect_window_calculates "Mevrolt.exe from the unpacked folder" Mevrolt.exe
finish
