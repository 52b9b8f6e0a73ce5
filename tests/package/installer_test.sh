#!/usr/bin/env bash
# The NSIS installer under Wine in a throw-away prefix: a silent install into
# a chosen folder puts the files, the Start-menu shortcut and the uninstall
# entry in place; the installed window calculates; a silent uninstall takes
# all of it away again. Then the same into the default folder, Program Files.
# Needs an X display (the runner gives Xvfb).
source "$(dirname "$0")/lib.sh"
require_artefacts "$SETUP" "$PRESS_CALCULATE"
echo "installer: $(basename "$SETUP")"
use_throwaway_wine

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mevrolt'
vendor_key='HKLM\Software\The Mevrolt developers'
menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Mevrolt'
# A value of a registry key, or nothing when the key or value is absent.
reg_value() {
  "$WINE" reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
key_exists() { "$WINE" reg query "$1" </dev/null >/dev/null 2>&1; }

install_and_remove() {
  local where=$1 folder=$2
  shift 2
  "$WINE" "$SETUP" /S "$@" </dev/null
  expect_eq "$where: installer exits 0" "$?" 0
  "$WINESERVER" -w
  local dir
  dir=$(unix_path "$folder")
  expect_eq "$where: files" "$(ls "$dir" 2>&1 | tr '\n' ' ')" \
    "LICENSE.txt Mevrolt.exe README.txt Uninstall.exe mevrolt-calc.exe "
  expect_true "$where: Start-menu shortcut" test -f "$(unix_path "$menu")/Mevrolt.lnk"
  expect_has "$where: the shortcut starts the installed program" \
    "$(strings -a "$(unix_path "$menu")/Mevrolt.lnk"; strings -a -el "$(unix_path "$menu")/Mevrolt.lnk")" \
    "$folder\\Mevrolt.exe"
  expect_eq "$where: uninstall entry's name" "$(reg_value "$uninstall_key" DisplayName)" Mevrolt
  expect_eq "$where: uninstall entry's version" "$(reg_value "$uninstall_key" DisplayVersion)" "$VERSION"
  expect_eq "$where: uninstall entry's icon" "$(reg_value "$uninstall_key" DisplayIcon)" "$folder\\Mevrolt.exe"
  local uninstaller
  uninstaller=$(reg_value "$uninstall_key" UninstallString)
  expect_eq "$where: uninstall entry's command" "$uninstaller" "\"$folder\\Uninstall.exe\""

  if [ "$where" = "chosen folder" ]; then
    expect_eq "$where: mevrolt-calc.exe --version" "$("$WINE" "$folder\\mevrolt-calc.exe" --version </dev/null)" \
      "mevrolt-calc $VERSION"
    expect_window_calculates "$where: Mevrolt.exe from the Start menu" start /wait "$menu\\Mevrolt.lnk"
  fi

  # The uninstaller runs a copy of itself from the temporary folder and
  # returns at once; waiting for the server waits for that copy too.
  "$WINE" "${uninstaller//\"/}" /S </dev/null
  "$WINESERVER" -w
  expect_eq "$where: uninstall leaves no files" "$(ls -A "$dir" 2>/dev/null)" ""
  expect_true "$where: uninstall removes the folder" test ! -e "$dir"
  expect_true "$where: uninstall removes the Start-menu folder" test ! -e "$(unix_path "$menu")"
  local key
  for key in "$uninstall_key" "$vendor_key"; do
    if key_exists "$key"; then fail "$where: uninstall removes $key"; else pass "$where: uninstall removes $key"; fi
  done
}

# /D= takes the rest of the command line unquoted, which Wine's command line
# cannot carry when the folder has a blank in it.
install_and_remove "chosen folder" 'C:\Tools\Mevrolt' '/D=C:\Tools\Mevrolt'
install_and_remove "default folder" 'C:\Program Files\Mevrolt'
finish
