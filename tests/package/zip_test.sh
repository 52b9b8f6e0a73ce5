#!/usr/bin/env bash
# The Windows zip: what it holds, and both programs started from the
# unpacked folder under Wine (needs an X display; the runner gives Xvfb).
source "$(dirname "$0")/lib.sh"
require_artefacts "$ZIP" "$PRESS_CALCULATE"
echo "zip: $(basename "$ZIP")"

unzip -q "$ZIP" -d "$SCRATCH/unpacked"
folder=$SCRATCH/unpacked/Mevrolt-$VERSION-win64
expect_eq "files" "$(cd "$SCRATCH/unpacked" && find . -type f | sort | tr '\n' ' ')" \
  "./Mevrolt-$VERSION-win64/LICENSE.txt ./Mevrolt-$VERSION-win64/Mevrolt.exe ./Mevrolt-$VERSION-win64/README.txt ./Mevrolt-$VERSION-win64/mevrolt-calc.exe "
for text in README.txt LICENSE.txt; do
  expect_eq "$text has Windows line ends only" "$(grep -c $'\r$' "$folder/$text")" "$(wc -l <"$folder/$text")"
done
expect_has "README.txt names the version" "$(head -1 "$folder/README.txt")" "Mevrolt $VERSION for Windows"
expect_has "LICENSE.txt is the MIT licence" "$(cat "$folder/LICENSE.txt")" "Copyright (c) 2026 The Mevrolt developers"

use_throwaway_wine
cd "$folder"
expect_eq "mevrolt-calc.exe --version" "$("$WINE" mevrolt-calc.exe --version </dev/null)" "mevrolt-calc $VERSION"
expect_worked_example "mevrolt-calc.exe worked example" "$("$WINE" mevrolt-calc.exe "${WORKED_EXAMPLE[@]}" </dev/null)"
expect_window_calculates "Mevrolt.exe from the unpacked folder" Mevrolt.exe
finish
