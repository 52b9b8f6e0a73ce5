#!/usr/bin/env bash
# The NSIS installer under Wine in a throw-away prefix: a silent install into
# a chosen folder puts the files, the Start-menu shortcut and the uninstall
# entry in place; the installed window calculates; while it runs, neither
# the uninstaller nor setup removes anything and both fail; setup run again
# replaces it in its own folder; a silent uninstall takes all of it away.
# Then the same into the default folder, Program Files. Needs an X display
# (the runner gives Xvfb).
source "$(dirname "$0")/lib.sh"
require_artefacts "$SETUP" "$PRESS_CALCULATE" "$PROBE"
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
# A value's type and value ("REG_DWORD 0x1").
reg_typed() {
  "$WINE" reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *\(REG_[A-Z_]*\) *\(.*\)/\1 \2/p"
}
installed_files="LICENSE.txt Mevrolt.exe README.txt Uninstall.exe mevrolt-calc.exe "

# Setup's own version block.
expect_version_block "setup.exe" "Z:${SETUP//\//\\}" \
  "Mevrolt $VERSION Setup"
key_exists() { "$WINE" reg query "$1" </dev/null >/dev/null 2>&1; }

install_and_remove() {
  local where=$1 folder=$2
  shift 2
  "$WINE" "$SETUP" /S "$@" </dev/null
  expect_eq "$where: installer exits 0" "$?" 0
  "$WINESERVER" -w
  local dir
  dir=$(unix_path "$folder")
  expect_eq "$where: files" "$(ls "$dir" 2>&1 | tr '\n' ' ')" "$installed_files"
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

  expect_eq "$where: uninstall entry's folder" "$(reg_value "$uninstall_key" InstallLocation)" "$folder"
  expect_eq "$where: uninstall entry's quiet command" "$(reg_value "$uninstall_key" QuietUninstallString)" \
    "\"$folder\\Uninstall.exe\" /S"
  expect_eq "$where: NoModify" "$(reg_typed "$uninstall_key" NoModify)" "REG_DWORD 0x1"
  expect_eq "$where: NoRepair" "$(reg_typed "$uninstall_key" NoRepair)" "REG_DWORD 0x1"
  local kib
  kib=$(( $(cat "$dir"/* | wc -c) / 1024 ))
  expect_eq "$where: EstimatedSize, the folder's KiB" "$(reg_typed "$uninstall_key" EstimatedSize)" \
    "REG_DWORD $(printf '0x%x' "$kib")"

  if [ "$where" = "chosen folder" ]; then
    expect_eq "$where: mevrolt-calc.exe --version" "$("$WINE" "$folder\\mevrolt-calc.exe" --version </dev/null)" \
      "mevrolt-calc $VERSION"
    expect_window_calculates "$where: Mevrolt.exe from the Start menu" start /wait "$menu\\Mevrolt.lnk"
    expect_version_block "$where: Uninstall.exe" "$folder\\Uninstall.exe" "Mevrolt $VERSION Setup"

    # With Mevrolt.exe running, the uninstaller (in place, so that its exit
    # status is its own) and setup both stop and change nothing.
    "$WINE" "$folder\\Mevrolt.exe" </dev/null >/dev/null 2>&1 &
    local program=$!
    expect_true "$where: Mevrolt.exe runs" "$WINE" "$PROBE" window "Mevrolt "
    "$WINE" "$folder\\Uninstall.exe" /S "_?=$folder" </dev/null && status=0 || status=$?
    expect_eq "$where: uninstall while Mevrolt runs fails" "$status" 2
    "$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
    expect_eq "$where: setup while Mevrolt runs fails" "$status" 2
    expect_eq "$where: nothing removed while Mevrolt runs" "$(ls "$dir" 2>&1 | tr '\n' ' ')" "$installed_files"
    expect_eq "$where: the uninstall entry stays" "$(reg_value "$uninstall_key" DisplayVersion)" "$VERSION"
    kill "$program"
    wait "$program" 2>/dev/null || true

    # Setup again, without a folder: the same version, in place.
    "$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
    "$WINESERVER" -w
    expect_eq "$where: setup over the same version exits 0" "$status" 0
    expect_eq "$where: ... into the installed folder" "$(ls "$dir" 2>&1 | tr '\n' ' ')" "$installed_files"
    expect_eq "$where: ... with one uninstall entry there" "$(reg_value "$uninstall_key" InstallLocation)" "$folder"
    expect_true "$where: ... and nothing in Program Files" test ! -e "$(unix_path 'C:\Program Files\Mevrolt')"

    # As if an older Mevrolt were installed: setup replaces it in place; as
    # if a newer one were: a silent setup leaves it alone and fails.
    "$WINE" reg add "$uninstall_key" /v DisplayVersion /d 1.0 /f </dev/null >/dev/null 2>&1
    "$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
    "$WINESERVER" -w
    expect_eq "$where: setup over an older version exits 0" "$status" 0
    expect_eq "$where: ... and the entry is this version's" "$(reg_value "$uninstall_key" DisplayVersion)" "$VERSION"
    expect_eq "$where: ... in the installed folder" "$(ls "$dir" 2>&1 | tr '\n' ' ')" "$installed_files"
    "$WINE" reg add "$uninstall_key" /v DisplayVersion /d 99.0 /f </dev/null >/dev/null 2>&1
    "$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
    expect_eq "$where: silent setup over a newer version fails" "$status" 2
    expect_eq "$where: ... and leaves it installed" "$(reg_value "$uninstall_key" DisplayVersion)" 99.0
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
