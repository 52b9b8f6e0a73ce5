#!/usr/bin/env bash
# The Windows zip: what it holds (at its top, so that Explorer's Extract All
# makes one folder), the programs' version blocks, mevrolt-calc.exe in a
# console and with the help's Command Prompt examples, and both programs
# started from the unpacked folder under Wine (needs an X display; the
# runner gives Xvfb).
source "$(dirname "$0")/lib.sh"
require_artefacts "$ZIP" "$PRESS_CALCULATE" "$PROBE"
echo "zip: $(basename "$ZIP")"

folder=$SCRATCH/Mevrolt-$VERSION-win64
unzip -q "$ZIP" -d "$folder"
expect_eq "files, at the top" "$(cd "$folder" && find . | sort | tr '\n' ' ')" \
  ". ./LICENSE.txt ./Mevrolt.exe ./README.txt ./mevrolt-calc.exe "
for text in README.txt LICENSE.txt; do
  expect_eq "$text has Windows line ends only" "$(grep -c $'\r$' "$folder/$text")" "$(wc -l <"$folder/$text")"
done
expect_has "README.txt names the version" "$(head -1 "$folder/README.txt")" "Mevrolt $VERSION for Windows"
expect_has "LICENSE.txt is the MIT licence" "$(cat "$folder/LICENSE.txt")" "Copyright (c) 2026 The Mevrolt developers"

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

# Every Command Prompt example of the help runs in cmd.exe as typed (from a
# batch file, which takes a line as it is typed; Wine's command line would
# quote it once more).
printf '{"model": 1, "channelMode": 1}' >settings.json
printf '{"format": "mevrolt-quote/1", "targetDays": 30, "recorders": [{"name": "Gate", "settings": {}}]}' >site.json
examples=$("$WINE" mevrolt-calc.exe --help </dev/null | tr -d '\r' |
  sed -n '/^Examples (Command Prompt):$/,/^$/{/^  /s/^  //p}')
expect_true "help has Command Prompt examples" test "$(wc -l <<<"$examples")" -ge 6
while IFS= read -r example; do
  printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$example" >example.bat
  "$WINE" cmd /c example.bat </dev/null >/dev/null 2>&1 && status=0 || status=$?
  expect_eq "cmd.exe: $example" "$status" 0
done <<<"$examples"
expect_has "cmd.exe: the CSV file" "$(head -1 cameras.csv)" "camera,camera_text,record"
expect_has "cmd.exe: the quote's CSV file" "$(head -1 quote.csv)" "recorder"
expect_has "cmd.exe: the quote's cameras CSV file" "$(head -1 quote-cameras.csv)" "camera_name"
rm -f settings.json site.json cameras.csv quote.csv quote-cameras.csv example.bat

expect_window_calculates "Mevrolt.exe from the unpacked folder" Mevrolt.exe
finish
