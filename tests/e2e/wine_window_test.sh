#!/usr/bin/env bash
# End-to-end checks of the built Windows program: the real Durasum.exe under
# Wine, on a real X server (Xvfb) with a real window manager.
#   wine_window_test.sh CASE DURASUM_EXE DURASUM_CLI_EXE BUILD_DIR MSAA_READER_EXE
# Wine makes its windows on the display that its first program of a session
# found, so these runs have a prefix of their own, and end its session after
# each case.
set -uo pipefail
case_name=$1 program=$2 cli=$3 build_dir=$4 reader=$5
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export WINEPREFIX=$build_dir/wine-prefix-e2e WINEDEBUG=-all LC_ALL=C.UTF-8
# Openbox logs into the user's cache, and would write into the host's.
export XDG_CACHE_HOME=$work/cache
. "$here/../../scripts/wine_env.sh"
# Nothing is left running: ctest waits for whatever holds the test's output.
trap 'wineserver -k 2>/dev/null; kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

. "$here/window_checks.sh"

"$here/../../scripts/wine-prefix" >/dev/null 2>&1 || fail "the Wine prefix could not be made"
wineserver -k 2>/dev/null  # a session of its own, on this case's display

. "$here/../../scripts/x_server.sh"

# Runs "$@" on a virtual display of its own, with openbox.
in_x() {
  start_x_server || fail "Xvfb did not start"
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  "$@"
  local status=$?
  wineserver -k 2>/dev/null
  stop_x_server
  return "$status"
}

# Prints the first shown window whose title matches, within SECONDS (a
# minute unless told). Wine makes and destroys windows of its own meanwhile,
# and xdotool gives up when one vanishes while it looks, so it looks again.
find_window() {  # TITLE_PATTERN [SECONDS]
  local id _
  for _ in $(seq $((${2:-60} * 5))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

wait_for_window() { find_window '^Durasum$'; }

start_program() {  # PROGRAM; sets pid and window
  wine "$1" 2>"$work/stderr" &
  pid=$!
  window=$(wait_for_window)
  [ -n "$window" ] || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
}

open_and_close() {
  start_program "$program"
  close_and_expect_success "$pid"
}

no_resource() {
  cp "$program" "$work/Durasum.exe"
  timeout 60 wine "$work/Durasum.exe" 2>"$work/stderr"
  local status=$?
  # Only the low byte of the program's -1 survives.
  [ "$status" -eq 255 ] || fail "exit status $status without Durasum.uir, expected 255"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "expected one line on standard error: $(cat "$work/stderr")"
  ! xdotool search --onlyvisible --name 'Durasum' >/dev/null || fail "a window appeared without Durasum.uir"
}

# A control's text, as a user copies it: a click into it, the whole line
# selected, copied to the clipboard, which Wine shares with X.
control_text() {  # X Y (in the window)
  printf '' | xclip -selection clipboard >/dev/null 2>&1  # nothing left from before
  xdotool mousemove --window "$window" "$1" "$2" click 1 key Home shift+End ctrl+c
  sleep 0.5
  timeout 5 xclip -o -selection clipboard 2>/dev/null
}

# Drags `path` from another program onto the window with the mouse, in
# small steps as a hand does (XDND needs the pointer to move over the
# target), and lets go over the path field.
drag_onto_window() {  # PATH
  /usr/bin/python3 "$here/drag_source.py" "$1" 2>"$work/drag.log" &
  local source
  source=$(find_window '^drag source$')
  [ -n "$source" ] || fail "the drag source did not start: $(cat "$work/drag.log")"
  local X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$source")"
  local sx=$((X + WIDTH / 2)) sy=$((Y + HEIGHT / 2))
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local tx=$((X + 200)) ty=$((Y + 20))
  xdotool mousemove "$sx" "$sy"
  sleep 0.3
  xdotool mousedown 1
  for i in $(seq 1 20); do
    xdotool mousemove $((sx + (tx - sx) * i / 20)) $((sy + (ty - sy) * i / 20))
    sleep 0.05
  done
  sleep 0.3
  xdotool mouseup 1
}

shows() { [ "$(control_text "$1" "$2")" = "$3" ]; }

# A Korean file name with a space, dropped from another program, then
# Calculate: the total is durasum-cli.exe's. Places are in the window's
# client area, as Durasum.uir lays it out at 96 DPI.
drop() {
  local data="$work/녹음 목록.txt"
  printf 'Recordings\r\n  1:30:00 pilot\r\n\x1a\r\n0:45:30\r\n1:2:3\n' >"$data"
  local want
  want=$(wine "$cli" "$data") || fail "durasum-cli.exe failed"
  [ "$want" = 2:15:30 ] || fail "durasum-cli.exe gave $want, expected 2:15:30"
  local shown_path
  shown_path=$(winepath -w "$data" 2>/dev/null)
  start_program "$program"
  drag_onto_window "$data"
  eventually shows 200 41 "$shown_path" || fail "the path field shows '$(control_text 200 41)', expected $shown_path"
  xdotool mousemove --window "$window" 366 102 click 1  # Calculate
  eventually shows 100 103 "$want" || fail "the total shows '$(control_text 100 103)', expected $want"
  close_and_expect_success "$pid"
}

# Only the keyboard, as a user who never takes the mouse: Alt+B and the
# dialog, Alt+C, Alt+R; then Tab from the path field reaches Browse,
# Calculate and Reset in that order, and Space presses the focused one.
keyboard() {
  local data="$work/recordings.txt"
  printf '1:30:00\r\n0:45:30 b-roll\r\n' >"$data"
  local want=2:15:30 shown_path
  shown_path=$(winepath -w "$data" 2>/dev/null)
  start_program "$program"
  # A window that has just appeared may not be managed yet.
  eventually xdotool windowactivate --sync "$window" 2>/dev/null || fail "the window could not be activated"
  # Pressed again if no dialog comes: a loaded machine now and then loses
  # the first key of a window that has just appeared.
  local dialog='' _
  for _ in 1 2 3; do
    xdotool key --clearmodifiers alt+b
    dialog=$(find_window '^파일을' 20) && break
  done
  [ -n "$dialog" ] || fail "Alt+B showed no file dialog"
  xdotool windowactivate --sync "$dialog"
  xdotool type --delay 20 "$shown_path"
  xdotool key Return
  eventually shows 200 41 "$shown_path" || fail "after the dialog the path field shows '$(control_text 200 41)'"
  xdotool key --clearmodifiers alt+c
  eventually shows 100 103 "$want" || fail "after Alt+C the total shows '$(control_text 100 103)', expected $want"
  xdotool key --clearmodifiers alt+r
  eventually shows 100 103 "" || fail "after Alt+R the total shows '$(control_text 100 103)'"
  control_text 200 41 >/dev/null  # the focus in the path field
  xdotool key Tab Tab space
  eventually shows 100 103 "$want" || fail "Tab, Tab and Space from the path field did not press Calculate"
  control_text 200 41 >/dev/null
  xdotool key Tab Tab Tab space
  eventually shows 100 103 "" || fail "Tab three times and Space from the path field did not press Reset"
  close_and_expect_success "$pid"
}

# Started as Explorer starts it for "Open with" or a drop on its icon, with
# a Korean name that the system's code page cannot spell: the first name is
# in the path field whole, nothing is totalled until Calculate.
file_argument() {
  local data="$work/녹음 목록.txt"
  printf '1:30:00\r\n0:45:30 b-roll\r\n' >"$data"
  printf '9:00:00\r\n' >"$work/second.txt"
  local named second
  named=$(winepath -w "$data" 2>/dev/null)
  second=$(winepath -w "$work/second.txt" 2>/dev/null)
  wine "$program" "$named" "$second" 2>"$work/stderr" &
  pid=$!
  window=$(wait_for_window)
  [ -n "$window" ] || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  eventually shows 200 41 "$named" || fail "the path field shows '$(control_text 200 41)', expected $named"
  shows 100 103 "" || fail "the total shows '$(control_text 100 103)' before any Calculate"
  xdotool mousemove --window "$window" 366 102 click 1  # Calculate
  eventually shows 100 103 2:15:30 || fail "the total shows '$(control_text 100 103)', expected 2:15:30"
  close_and_expect_success "$pid"
}

# Started from a folder past Windows' classic 260 units, named in Korean:
# Durasum.uir is found beside the program by the rule by which the core
# opens a long path, and the window comes up.
long_folder() {
  local folder=$work name
  name=$(printf '녹%.0s' $(seq 80))  # 240 bytes, within Linux's 255
  for _ in 1 2 3 4; do folder=$folder/$name; done
  mkdir -p "$folder" || fail "cannot make $folder"
  cp "$program" "$(dirname "$program")/Durasum.uir" "$folder/" || fail "cannot copy the program to $folder"
  start_program "$folder/Durasum.exe"
  close_and_expect_success "$pid"
}

# On a Korean system (Wine takes it from LC_ALL) the captions are Korean and
# their mnemonics stay Alt+C, Alt+R and Alt+B.
korean_mnemonics() {
  local data="$work/laps.txt"
  printf '1:00:00\r\n0:00:01\r\n' >"$data"
  LC_ALL=ko_KR.UTF-8 wine "$program" "$(winepath -w "$data" 2>/dev/null)" 2>"$work/stderr" &
  pid=$!
  window=$(wait_for_window)
  [ -n "$window" ] || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  eventually xdotool windowactivate --sync "$window" 2>/dev/null || fail "the window could not be activated"
  xdotool key --clearmodifiers alt+c
  eventually shows 100 103 1:00:01 || fail "after Alt+C the total shows '$(control_text 100 103)'"
  xdotool key --clearmodifiers alt+r
  eventually shows 100 103 "" || fail "after Alt+R the total shows '$(control_text 100 103)'"
  # Under a Korean locale xdotool's search misreads Wine's window names;
  # xwininfo reads them whole.
  local dialog='' _
  for _ in 1 2 3; do
    xdotool key --clearmodifiers alt+b
    eventually korean_dialog && break
  done
  dialog=$(korean_dialog)
  [ -n "$dialog" ] || fail "Alt+B showed no file dialog"
  xdotool windowactivate --sync "$dialog" key Escape
  close_and_expect_success "$pid"
}

# Read to its end: under pipefail, a reader that stops early would fail
# xwininfo's write.
korean_dialog() { LC_ALL=C.UTF-8 xwininfo -root -tree | awk '/"파일을 선택하세요\."/ && !id { id = $1 } END { print id; exit !id }'; }

# What a screen reader in another process reads of the total field
# (control 7) through MSAA: its name, value and description.
reads_total() {  # DESCRIPTION
  local read
  read=$(timeout 30 wine "$reader" 7 2>"$work/reader.log") || return 1
  [ "$read" = "$(printf 'name: Total (h:mm:ss)\nvalue: \ndescription: %s' "$1")" ]
}

# A file gone since it was named: Calculate empties the total (nothing to
# copy), draws the reason in its place, as the system's cue banner, which
# a screen reader reads as the field's description, and rings the bell
# once. Reset takes the reason away. Once the file is there, Calculate
# totals it and rings no bell.
failed_calculate() {
  local named
  named=$(winepath -w "$work/gone.txt" 2>/dev/null)
  wine "$program" "$named" 2>"$work/stderr" &
  pid=$!
  window=$(wait_for_window)
  [ -n "$window" ] || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  eventually shows 200 41 "$named" || fail "the path field shows '$(control_text 200 41)', expected $named"
  total_field_image "$window" "$work/blank.png"
  start_counting_bells
  xdotool mousemove --window "$window" 366 102 click 1  # Calculate
  eventually total_field_differs "$window" "$work/blank.png" 50 ||
    fail "no reason drawn in the total field: $(compare -metric AE "$work/blank.png" "$work/field.png" null: 2>&1) pixels changed"
  expect_bells 1 "a Calculate of a file that is gone"
  shows 100 103 "" || fail "the total field holds '$(control_text 100 103)'"
  reads_total "Cannot read: no such file" ||
    fail "a screen reader read after the failed Calculate: $(wine "$reader" 7 2>&1)"
  xdotool mousemove --window "$window" 477 102 click 1  # Reset
  eventually reads_total "" || fail "a screen reader read after Reset: $(wine "$reader" 7 2>&1)"
  printf '1:00:00\r\n' >"$work/gone.txt"
  start_counting_bells
  xdotool mousemove --window "$window" 366 102 click 1  # Calculate
  eventually shows 100 103 1:00:00 || fail "once the file was there the total shows '$(control_text 100 103)'"
  expect_bells 0 "a Calculate that totals"
  close_and_expect_success "$pid"
}

# The DLLs a process of PROGRAM (its file's name) loaded, by the log of
# WINEDEBUG=+pid,+loaddll: their names, in lower case.
loaded_by() {  # LOG PROGRAM
  local pid
  pid=$(grep -m 1 -F "\\$2\" at" "$1" | cut -d: -f1)
  [ -n "$pid" ] || return 1
  grep "^$pid:" "$1" | sed -n 's/.*:loaddll:[a-z_]* Loaded L"\(.*\)" at .*/\1/p' | sed 's/.*\\//' |
    tr '[:upper:]' '[:lower:]' | sort -u
}

# Fails unless every one of NAMES is in the LIST that loaded_by gave.
expect_loaded() {  # WHAT LIST NAMES...
  local what=$1 list=$2 name
  shift 2
  echo "$what loaded:" $list
  for name in "$@"; do
    grep -Fx "$name" >/dev/null <<<"$list" || fail "$what did not load $name, which the check plants: $list"
  done
}

# The DLLs that the programs load once their own code runs, as a run under
# WINEDEBUG=+loaddll lists them: the providers of the system's random
# numbers (the stack protector's guard is drawn from them), and oleacc, for
# the window once a screen reader asks. A marking DLL is planted under each
# name beside the programs and in the current folder, and Wine takes it
# first wherever it is found; no program loads one. Not planted: what the
# loader resolves before any of a program's code runs, the programs'
# imports and theirs, which the resources test holds to the DLLs Windows
# takes from its system folder whatever the search; and msimg32, a delay
# import of Wine's uxtheme, which Wine's loader looks for by its default
# search, the program's folder first, where Windows follows the program's
# restriction.
window_loads_later=(oleacc.dll bcrypt.dll crypt32.dll rsaenh.dll)
cli_loads_later=(bcrypt.dll crypt32.dll rsaenh.dll)

planted_dlls() {
  [ -f "${DURASUM_MARKING_DLL:-}" ] || fail "DURASUM_MARKING_DLL names no marking DLL"
  local folder=$work/program here=$work/current name overrides=''
  mkdir -p "$folder" "$here"
  cp "$program" "$cli" "$(dirname "$program")/Durasum.uir" "$folder/" || fail "cannot copy the programs"
  printf '1:00:00\r\n0:30:00\r\n' >"$here/laps.txt"
  local window_exe
  window_exe=$(basename "$program")

  # What they load from the system, with nothing planted.
  WINEDEBUG=+pid,+loaddll start_program "$folder/$window_exe"
  reads_total "" || fail "a screen reader read: $(WINEDEBUG=-all wine "$reader" 7 2>&1)"
  close_and_expect_success "$pid"
  expect_loaded "the window" "$(loaded_by "$work/stderr" "$window_exe")" "${window_loads_later[@]}"
  (cd "$here" && WINEDEBUG=+pid,+loaddll wine "$folder/$(basename "$cli")" laps.txt >/dev/null 2>"$work/cli.log")
  expect_loaded "durasum-cli" "$(loaded_by "$work/cli.log" "$(basename "$cli")")" "${cli_loads_later[@]}"

  for name in "${window_loads_later[@]}"; do
    cp "$DURASUM_MARKING_DLL" "$folder/$name" || fail "cannot plant $name"
    cp "$DURASUM_MARKING_DLL" "$here/$name" || fail "cannot plant $name"
    overrides="$overrides;${name%.dll}=n,b"
  done
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;${overrides#;}" DURASUM_DLL_MARK
  DURASUM_DLL_MARK=$(winepath -w "$work/marks" 2>/dev/null)
  # A marking DLL loaded on purpose marks.
  wine rundll32 "$(winepath -w "$here/oleacc.dll" 2>/dev/null)",Mark
  [ -s "$work/marks" ] || fail "the marking DLL left no mark when rundll32 loaded it"
  rm "$work/marks"

  # The screen reader from a folder of its own: it imports oleacc itself.
  cd "$here" || fail "cannot enter $here"
  start_program "$folder/$window_exe"
  cd "$work" || fail "cannot enter $work"
  reads_total "" || fail "with the DLLs planted a screen reader read: $(wine "$reader" 7 2>&1)"
  close_and_expect_success "$pid"
  local total
  total=$(cd "$here" && wine "$folder/$(basename "$cli")" laps.txt) || fail "durasum-cli failed with the DLLs planted"
  [ "$total" = 1:30:00 ] || fail "durasum-cli gave '$total' with the DLLs planted, expected 1:30:00"
  [ ! -e "$work/marks" ] || fail "planted DLLs were loaded: $(iconv -f UTF-16LE -t UTF-8 "$work/marks")"
}

case $case_name in
  open-and-close) in_x open_and_close ;;
  no-resource) in_x no_resource ;;
  drop) in_x drop ;;
  keyboard) in_x keyboard ;;
  file-argument) in_x file_argument ;;
  long-folder) in_x long_folder ;;
  korean-mnemonics) in_x korean_mnemonics ;;
  failed-calculate) in_x failed_calculate ;;
  planted-dlls) in_x planted_dlls ;;
  *) fail "unknown case $case_name" ;;
esac
