#!/usr/bin/env bash
# The NSIS installer under Wine in a throw-away prefix. Into a chosen folder:
# the files (the zip's, with the installed copy's README), one Start-menu
# shortcut and the Apps entry; the installed window calculates; while it
# runs, neither the quiet uninstall command nor setup removes anything and
# both exit 2; setup run again replaces it in its own folder; the quiet
# uninstall command exits 0 and takes all of it away. Then as a user does
# it in the default folder: install, setup again through its pages (which
# leave out the folder page), setup told another folder (refused), uninstall
# from Apps: nothing left anywhere. Needs an X display (the runner gives
# Xvfb).
source "$(dirname "$0")/lib.sh"
require_artefacts "$SETUP" "$ZIP" "$PRESS_CALCULATE" "$PROBE"
echo "installer: $(basename "$SETUP")"
use_throwaway_wine

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mevrolt'
vendor_key='HKLM\Software\The Mevrolt developers'
programs='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
shortcut="$programs\\Mevrolt.lnk"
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
key_exists() { "$WINE" reg query "$1" </dev/null >/dev/null 2>&1; }
installed_files="LICENSE.txt Mevrolt.exe README.txt Uninstall.exe mevrolt-calc.exe settings.json site.json "
files_in() { ls "$(unix_path "$1")" 2>&1 | tr '\n' ' '; }
# A command line run as README.txt tells an administrator to, from a batch
# file (which takes the line as typed; Wine's own command line would quote
# it once more): start /wait, so that the exit status is the program's.
run_waiting() {
  printf '@start /wait "" %s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$SCRATCH/run.bat"
  (cd "$SCRATCH" && "$WINE" cmd /c run.bat </dev/null >/dev/null 2>&1) && echo 0 || echo $?
}
# Waits until setup's window shows one of the texts (a page's title), and
# prints it.
setup_shows() {
  local texts wanted
  for _ in $(seq 60); do
    texts=$("$WINE" "$PROBE" texts "Mevrolt Setup" </dev/null | tr -d '\r')
    for wanted in "$@"; do
      grep -qxF "$wanted" <<<"$texts" && { echo "$wanted"; return; }
    done
    sleep 0.5
  done
  echo "none of: $*"
}
# Nothing of Mevrolt anywhere: the folders named, the shortcut (and no
# Start-menu folder), the Apps entry and the vendor's key.
expect_nothing_left() {
  local where=$1 folder key
  shift
  for folder in "$@"; do expect_true "$where: no $folder" test ! -e "$(unix_path "$folder")"; done
  expect_eq "$where: nothing of Mevrolt in the Start menu" "$(cd "$(unix_path "$programs")" && ls -d Mevrolt* 2>/dev/null)" ""
  for key in "$uninstall_key" "$vendor_key"; do
    if key_exists "$key"; then fail "$where: no $key"; else pass "$where: no $key"; fi
  done
}

# Setup's own version block.
expect_version_block "setup.exe" "$(winpath "$SETUP")" "Mevrolt $VERSION Setup"
unzip -q "$ZIP" -d "$SCRATCH/zip"

# Installed by setup /S: the files, one shortcut, the Apps entry.
expect_installed() {
  local where=$1 folder=$2 dir
  dir=$(unix_path "$folder")
  expect_eq "$where: files" "$(files_in "$folder")" "$installed_files"
  local file same=yes
  for file in LICENSE.txt settings.json site.json; do  # (the programs' headers hold the time CPack stripped them)
    cmp -s "$dir/$file" "$SCRATCH/zip/$file" || same="no: $file"
  done
  expect_eq "$where: the zip's licence and example files" "$same" yes
  expect_has "$where: README.txt says how this copy is removed" "$(tr -d '\r' <"$dir/README.txt")" \
    "Setup installed this copy. Remove it in Settings > Apps"
  expect_has "$where: README.txt shows --quote" "$(cat "$dir/README.txt")" "mevrolt-calc --quote site.json"
  expect_eq "$where: the Start menu holds the one shortcut" \
    "$(cd "$(unix_path "$programs")" && ls -d Mevrolt* 2>/dev/null)" "Mevrolt.lnk"
  expect_has "$where: the shortcut starts the installed program" \
    "$(strings -a "$(unix_path "$shortcut")"; strings -a -el "$(unix_path "$shortcut")")" "$folder\\Mevrolt.exe"
  expect_eq "$where: uninstall entry's name" "$(reg_value "$uninstall_key" DisplayName)" Mevrolt
  expect_eq "$where: uninstall entry's version" "$(reg_value "$uninstall_key" DisplayVersion)" "$VERSION"
  expect_eq "$where: uninstall entry's icon" "$(reg_value "$uninstall_key" DisplayIcon)" "$folder\\Mevrolt.exe"
  expect_eq "$where: uninstall entry's command" "$(reg_value "$uninstall_key" UninstallString)" \
    "\"$folder\\Uninstall.exe\""
  expect_eq "$where: uninstall entry's folder" "$(reg_value "$uninstall_key" InstallLocation)" "$folder"
  expect_eq "$where: uninstall entry's quiet command" "$(reg_value "$uninstall_key" QuietUninstallString)" \
    "\"$folder\\Uninstall.exe\" /S /REMOVEFOLDER _?=$folder"
  expect_eq "$where: NoModify" "$(reg_typed "$uninstall_key" NoModify)" "REG_DWORD 0x1"
  expect_eq "$where: NoRepair" "$(reg_typed "$uninstall_key" NoRepair)" "REG_DWORD 0x1"
  local kib
  kib=$(( $(cat "$dir"/* | wc -c) / 1024 ))
  expect_eq "$where: EstimatedSize, the folder's KiB" "$(reg_typed "$uninstall_key" EstimatedSize)" \
    "REG_DWORD $(printf '0x%x' "$kib")"
}

# --- A chosen folder ---------------------------------------------------------
# /D= takes the rest of the command line unquoted, which Wine's command line
# cannot carry when the folder has a blank in it.
where="chosen folder"
folder='C:\Tools\Mevrolt'
dir=$(unix_path "$folder")
"$WINE" "$SETUP" /S "/D=$folder" </dev/null && status=0 || status=$?
"$WINESERVER" -w
expect_eq "$where: installer exits 0" "$status" 0
expect_installed "$where" "$folder"
expect_eq "$where: mevrolt-calc.exe --version" "$("$WINE" "$folder\\mevrolt-calc.exe" --version </dev/null)" \
  "mevrolt-calc $VERSION"
expect_window_calculates "$where: Mevrolt.exe from the Start menu" start /wait "$shortcut"
expect_version_block "$where: Uninstall.exe" "$folder\\Uninstall.exe" "Mevrolt Uninstall"
quiet=$(reg_value "$uninstall_key" QuietUninstallString)

# With Mevrolt.exe running, the quiet uninstall command and setup both stop
# and change nothing.
"$WINE" "$folder\\Mevrolt.exe" </dev/null >/dev/null 2>&1 &
program=$!
expect_true "$where: Mevrolt.exe runs" "$WINE" "$PROBE" window "Mevrolt "
expect_eq "$where: the quiet uninstall while Mevrolt runs exits 2" "$(run_waiting "$quiet")" 2
"$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
expect_eq "$where: setup while Mevrolt runs exits 2" "$status" 2
expect_eq "$where: nothing removed while Mevrolt runs" "$(files_in "$folder")" "$installed_files"
expect_eq "$where: the uninstall entry stays" "$(reg_value "$uninstall_key" DisplayVersion)" "$VERSION"
kill "$program"
wait "$program" 2>/dev/null || true

# Setup again, without a folder: the same version, in place.
"$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
"$WINESERVER" -w
expect_eq "$where: setup over the same version exits 0" "$status" 0
expect_eq "$where: ... into the installed folder" "$(files_in "$folder")" "$installed_files"
expect_eq "$where: ... with one uninstall entry there" "$(reg_value "$uninstall_key" InstallLocation)" "$folder"
expect_true "$where: ... and nothing in Program Files" test ! -e "$(unix_path 'C:\Program Files\Mevrolt')"

# As if an older Mevrolt were installed: setup replaces it in place; as if a
# newer one were: a silent setup leaves it alone and fails.
"$WINE" reg add "$uninstall_key" /v DisplayVersion /d 1.0 /f </dev/null >/dev/null 2>&1
"$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
"$WINESERVER" -w
expect_eq "$where: setup over an older version exits 0" "$status" 0
expect_eq "$where: ... and the entry is this version's" "$(reg_value "$uninstall_key" DisplayVersion)" "$VERSION"
expect_eq "$where: ... in the installed folder" "$(files_in "$folder")" "$installed_files"
"$WINE" reg add "$uninstall_key" /v DisplayVersion /d 99.0 /f </dev/null >/dev/null 2>&1
"$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
expect_eq "$where: silent setup over a newer version fails" "$status" 2
expect_eq "$where: ... and leaves it installed" "$(reg_value "$uninstall_key" DisplayVersion)" 99.0

# The quiet command runs the uninstaller in place: its status is its own,
# and a moment after it has ended (its own file can go no sooner) the
# folder is gone too.
expect_eq "$where: the quiet uninstall exits 0" "$(run_waiting "$quiet")" 0
expect_true "$where: ... having removed the entry" test -z "$(reg_value "$uninstall_key" DisplayName)"
expect_eq "$where: ... and all files but itself" "$(ls "$dir" 2>/dev/null | grep -vx Uninstall.exe)" ""
"$WINESERVER" -w
expect_nothing_left "$where: after the quiet uninstall" "$folder"

# --- The default folder, as a user does it -----------------------------------
where="default folder"
folder='C:\Program Files\Mevrolt'
"$WINE" "$SETUP" /S </dev/null && status=0 || status=$?
"$WINESERVER" -w
expect_eq "$where: installer exits 0" "$status" 0
expect_installed "$where" "$folder"
expect_has "$where: README.txt gives the quiet command" "$(tr -d '\r' <"$(unix_path "$folder")/README.txt")" \
  "  start /wait \"\" $(reg_value "$uninstall_key" QuietUninstallString)"

# Setup again through its pages: after the licence it installs, into the
# installed folder; the folder page, where another folder could be typed,
# never shows. (Closed on the Finish page, so that Mevrolt does not start.)
"$WINE" "$SETUP" </dev/null >/dev/null 2>&1 &
setup_run=$!
expect_eq "$where: setup again asks first" \
  "$(setup_shows "Setup will install Mevrolt $VERSION again in the same folder.")" \
  "Setup will install Mevrolt $VERSION again in the same folder."
"$WINE" "$PROBE" press "Mevrolt Setup" 1 </dev/null
expect_eq "$where: ... then welcomes" "$(setup_shows "Welcome to Mevrolt Setup")" "Welcome to Mevrolt Setup"
"$WINE" "$PROBE" press "Mevrolt Setup" 1 </dev/null
expect_eq "$where: ... shows the licence" "$(setup_shows "I &Agree")" "I &Agree"
"$WINE" "$PROBE" press "Mevrolt Setup" 1 </dev/null
expect_eq "$where: ... and installs without the folder page" \
  "$(setup_shows "Completing Mevrolt Setup" "Choose Install Location")" "Completing Mevrolt Setup"
kill "$setup_run"
wait "$setup_run" 2>/dev/null || true
expect_installed "$where: after setup again" "$folder"

# Told another folder, setup refuses and changes nothing.
"$WINE" "$SETUP" /S '/D=C:\CCTV\Mevrolt' </dev/null && status=0 || status=$?
"$WINESERVER" -w
expect_eq "$where: setup /D= another folder exits 2" "$status" 2
expect_true "$where: ... makes no other folder" test ! -e "$(unix_path 'C:\CCTV')"
expect_eq "$where: ... and keeps the installed one" "$(files_in "$folder")" "$installed_files"
expect_eq "$where: ... and its entry" "$(reg_value "$uninstall_key" InstallLocation)" "$folder"

# Uninstall as Apps does: the uninstaller runs a copy of itself from the
# temporary folder and returns at once; waiting for the server waits for
# that copy too.
"$WINE" "$folder\\Uninstall.exe" /S </dev/null
"$WINESERVER" -w
expect_nothing_left "$where: after uninstalling" "$folder" 'C:\CCTV'
finish
