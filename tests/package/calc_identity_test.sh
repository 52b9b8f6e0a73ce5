#!/usr/bin/env bash
# mevrolt-calc.exe from the zip, under Wine, against mevrolt-calc from the
# Debian package: the same standard output, standard error and exit status,
# byte for byte, for the README's examples, every exit status, --list, and a corpus
# of JSON requests made from a seed (CORPUS_SEED, CORPUS_SIZE).
source "$(dirname "$0")/lib.sh"
require_artefacts "$ZIP" "$DEB"
seed=${CORPUS_SEED:-11}
size=${CORPUS_SIZE:-120}
echo "mevrolt-calc.exe under Wine against the native program (corpus seed $seed, $size requests)"

dpkg-deb -x "$DEB" "$SCRATCH/root"
unzip -q "$ZIP" -d "$SCRATCH/zip"
native=$SCRATCH/root/usr/bin/mevrolt-calc
windows=$SCRATCH/zip/mevrolt-calc.exe
use_throwaway_wine persistent

# Each case is a line: a name, the input file for standard input, then the
# arguments, separated by tabs. A JSON file argument is given relative to
# the case folder, where both programs run.
cases=$SCRATCH/cases
mkdir -p "$cases"
cd "$cases"
: >empty
printf '{"model": 2, "channelMode": 0, "hddSizeMode": 1, "customSizeGb": "500"}\n' >readme.json
printf '{"model": 1, "cameras": [{"resolution": 2}], "customSizeGb": "500", "hddSizeMode": 1}\n' >help.json
printf '{"model": 2, "channelMode": 0, "days": 30}\n' >days.json
printf '{"cameras": [{"resolution": 1}]}' >refused.json
printf '{"model": ' >broken.json
list=(
  $'readme report\tempty\t--model\tSD(D1/480)\t--channels\t8\t--resolution\tHalf D1\t--fps\t15\t--camera\t8:off\t--disk\t2 TB\t--days\t30'
  $'readme json\treadme.json\t--json'
  $'help example 2\tempty\t--model\tSD(D1/480)\t--channels\t8\t--resolution\tHalf D1\t--fps\t7.5\t--audio\tOFF'
  $'help example 3\tempty\t--model\tTravik16\t--camera\t3:resolution=720P,fps=30\t--camera\t5:off\t--disk\t2 TB'
  $'help example 4\tempty\t--custom-gb\t750\t--days\t30'
  $'readme csv\tempty\t--model\tTravik4\t--camera\t2:off\t--quality\tLow\t--format\tcsv'
  $'help example 5\tempty\t--channels\t8\t--fps\t15\t--format\tcsv'
  $'help example 6\thelp.json\t--json'
  $'help example 7\tdays.json\t--json'
  $'json format with days\tempty\t--custom-gb\t750\t--days\t0.5\t--format\tjson'
  $'csv with days, no camera counted\tempty\t--camera\t1:off\t--channels\t4\t--camera\t2:off\t--camera\t3:off\t--camera\t4:off\t--days\t7\t--format\tcsv'
  $'defaults (exit 0)\tempty'
  $'--list resolutions (exit 0)\tempty\t--list\tresolutions'
  $'--list fps for a model (exit 0)\tempty\t--list\tfps\t--model\tTravik4'
  $'--version (exit 0)\tempty\t--version'
  $'json from a file (exit 0)\tempty\t--json\treadme.json'
  $'unknown option (exit 2)\tempty\t--colour'
  $'bad channel count (exit 2)\tempty\t--channels\t5'
  $'bad camera (exit 2)\tempty\t--camera\t17:off'
  $'unreadable size (exit 2)\tempty\t--custom-gb\tabc'
  $'non-ASCII argument (exit 2)\tempty\t--model\t용량 💾'
  $'missing json file (exit 2)\tempty\t--json\tnone.json'
  $'broken json (exit 2)\tbroken.json\t--json'
  $'refused report (exit 3)\tempty\t--camera\t3:resolution=Half D1'
  $'refused json (exit 3)\trefused.json\t--json'
  $'refused csv (exit 3)\tempty\t--camera\t3:resolution=Half D1\t--format\tcsv'
  $'bad format (exit 2)\tempty\t--format\txml'
)

# The corpus: settings documents with list positions in and out of range,
# odd disk size texts (exponents, units, signs, Korean, a character beyond
# 16 bits), day counts, keys left out, and now and then a value of the wrong
# type.
RANDOM=$seed
pick() { local -n options=$1; printf '%s' "${options[RANDOM % ${#options[@]}]}"; }
positions=(0 1 2 3 0 1 2 3 4 5 6 9 -1)
wrong=('"2"' null 1.5 '[]')
position() { if ((RANDOM % 250)); then pick positions; else pick wrong; fi; }
flags=(true false 0 1)
sizes=('"500"' '"1024.0"' '"2e2"' '" 750 GB"' '"0.5"' '"-3"' '"0"' '""' '"abc"' '"1e400"' '"nan"' '"7😀"'
       '"용량 500"' '"12345678901234567890"' '"0x10"' '".5"' 3 null)
days=(30 1 0.5 365 1e-300 1e300 7)
heads=(model channelMode videoStandard allResolution allQuality allMotion allFrameRate allAudio hddSizeMode hddPreset)
camera_keys=(enabled resolution quality motion frameRate audio)
for ((n = 1; n <= size; n++)); do
  fields=()
  for key in "${heads[@]}"; do
    ((RANDOM % 3)) && fields+=("\"$key\": $(position)")
  done
  if ((RANDOM % 4)); then
    cameras=()
    for ((c = RANDOM % 17; c > 0; c--)); do
      camera=()
      for key in "${camera_keys[@]}"; do
        if ((RANDOM % 2)); then
          if [ "$key" = enabled ]; then camera+=("\"$key\": $(pick flags)"); else camera+=("\"$key\": $(position)"); fi
        fi
      done
      cameras+=("{$(IFS=,; echo "${camera[*]}")}")
    done
    fields+=("\"cameras\": [$(IFS=,; echo "${cameras[*]}")]")
  fi
  ((RANDOM % 4)) && fields+=("\"customSizeGb\": $(pick sizes)")
  ((RANDOM % 3)) || fields+=("\"days\": $(pick days)")
  printf '{%s}\n' "$(IFS=,; echo "${fields[*]}")" >"corpus-$n.json"
  list+=("corpus $n"$'\t'"corpus-$n.json"$'\t--json')
done

# Every case runs under one Wine start: the probe runs them one after the
# other, each with its own standard input, output and error.
runs=$SCRATCH/runs
mkdir -p "$runs"
n=0
for entry in "${list[@]}"; do
  IFS=$'\t' read -r -a parts <<<"$entry"
  printf '%s\t%s\t%s' "$(winpath "$runs/$n")" "${parts[1]}" "$(winpath "$windows")"
  for argument in "${parts[@]:2}"; do printf '\t%s' "$argument"; done
  printf '\n'
  n=$((n + 1))
done >"$runs/list"
expect_eq "one Wine start runs every case" "$("$WINE" "$PROBE" run "$(winpath "$runs/list")" </dev/null | tr -d '\r')" \
  "${#list[@]} cases run"

declare -A statuses
n=0
for entry in "${list[@]}"; do
  IFS=$'\t' read -r -a parts <<<"$entry"
  name=${parts[0]}
  input=${parts[1]}
  args=("${parts[@]:2}")
  linux=0
  "$native" "${args[@]}" <"$input" >linux.out 2>linux.err || linux=$?
  win=$(cat "$runs/$n.status" 2>/dev/null || echo "none")
  cp "$runs/$n.out" win.out 2>/dev/null || : >win.out
  cp "$runs/$n.err" win.err 2>/dev/null || : >win.err
  n=$((n + 1))
  # Wine's own loader now and then fails an assertion as the process ends
  # (exit 127 with ld.so's message, nothing of ours): run that case again.
  if [ "$win" = 127 ] && grep -q '^Inconsistency detected by ld.so' win.err; then
    win=0
    "$WINE" "$windows" "${args[@]}" <"$input" >win.out 2>win.err || win=$?
  fi
  statuses[$linux]=1
  if [ "$linux" = "$win" ] && cmp -s linux.out win.out && cmp -s linux.err win.err; then
    [[ $name == corpus* ]] || pass "$name"
  else
    fail "$name: $(cat "$input")" "exit status: Linux $linux, Windows $win" \
      "$(diff <(cat linux.out linux.err) <(cat win.out win.err) | head -10)"
  fi
done
# The help alike but for its examples, which are in each system's shell syntax.
without_examples() { tr -d '\r' | sed '/^Examples/,/^Lists:/{/^Lists:/!d}'; }
expect_eq "--help alike apart from the examples" "$("$WINE" "$windows" --help </dev/null | without_examples)" \
  "$("$native" --help | without_examples)"
expect_eq "the cases met every exit status" "$(printf '%s\n' "${!statuses[@]}" | sort | tr '\n' ' ')" "0 2 3 "
[ "$failures" -eq 0 ] && pass "all $size corpus requests alike"
finish
