#!/usr/bin/env bash
# End-to-end checks of the built window program: a real X server (Xvfb), a
# real window manager, the real binary.
#   window_test.sh CASE PROGRAM [BUILD_DIR]
set -uo pipefail
case_name=$1
program=$2
build_dir=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# As in a desktop session; without it Qt warns on standard error.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Where the user's settings would go: the program keeps none.
export XDG_CONFIG_HOME=$work/config
mkdir "$XDG_CONFIG_HOME"
# Openbox logs into the user's cache, and would write into the host's.
export XDG_CACHE_HOME=$work/cache

. "$(dirname "$0")/window_checks.sh"

. "$(dirname "$0")/../../scripts/x_server.sh"

# Runs "$@" on a virtual display of its own; one that resets when its last
# client leaves if x_resets is "resets".
in_x() {
  start_x_server 1024x768 "${x_resets:-}" || fail "Xvfb did not start"
  export x_server_pid
  "$@"
  local status=$?
  stop_x_server
  return "$status"
}

# Waits for the program's window to be mapped; prints its id.
wait_for_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Durasum$' | head -n 1) || return 1
  echo "$id"
}

expect_one_line_failure() {  # STATUS STDERR_FILE WHAT
  [ "$1" -eq 255 ] || fail "$3: exit status $1, expected 255: $(cat "$2")"
  [ "$(wc -l <"$2")" -eq 1 ] || fail "$3: expected one line on standard error, got: $(cat "$2")"
}

# Starts the program with a window manager, waits for its window, closes it.
open_and_close() {
  local prog=$1
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  "$prog" 2>"$work/stderr" &
  local pid=$!
  wait_for_window >/dev/null || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  close_and_expect_success "$pid"
}

# A field's text, selected with the mouse and keyboard and read back from
# the X selection, as a user would copy it. The selection is emptied first:
# selecting all of an empty field leaves the one before in place.
field_text() {  # WINDOW X Y
  printf '' | xclip -selection primary >/dev/null 2>&1
  xdotool mousemove --window "$1" "$2" "$3" click 1 key ctrl+a
  xclip -o -selection primary 2>/dev/null
}

shown_total() { field_text "$1" 100 103; }  # WINDOW

total_is() { [ "$(shown_total "$1")" = "$2" ]; }

no_dialog() { ! xdotool search --onlyvisible --name "$dialog_title" >/dev/null; }

# As a user would: Browse, type the file's path into the dialog, Calculate,
# and read the total; it must be durasum-cli's, installed beside the program.
calculate() {
  local prog=$1
  local data=$work/recordings.txt
  printf 'Recordings\n  1:30:00 pilot\r\n1:2:3\n0:45:30\n2:00:00 extras\n' >"$data"
  local cli
  cli=$(dirname "$prog")/durasum-cli
  local want
  want=$("$cli" "$data") || fail "$cli failed"
  [ "$want" = 4:15:30 ] || fail "durasum-cli gave $want, expected 4:15:30"
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  "$prog" 2>"$work/stderr" &
  local pid=$!
  local window
  window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  # The icon drawn for the menus, in a size a title bar and a task bar use.
  local icon
  icon=$(xprop -len 4000000 -id "$window" _NET_WM_ICON)
  grep -q 'Icon (48 x 48)' <<<"$icon" || fail "the window has no 48x48 icon"
  browse_to "$window" "$data"
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
  eventually total_is "$window" "$want" || fail "the window shows '$(shown_total "$window")', expected $want"
  close_and_expect_success "$pid"
  local kept
  kept=$(find "$XDG_CONFIG_HOME" -type f)
  [ -z "$kept" ] || fail "the program kept settings: $kept"
}

# Chooses `path` through the Browse dialog, as a user types it.
# Alt+B is pressed again if no dialog comes: a window still busy with a
# Calculate that is stopping drops the keys it is given.
browse_to() {  # WINDOW PATH
  local dialog='' _
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$1" key --clearmodifiers alt+b
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "$dialog_title" | head -n 1) && break
  done
  [ -n "$dialog" ] || fail "no file dialog"
  # The dialog lists folders and completes names from a thread of its own:
  # on a loaded machine a listing that arrives between keys can take a
  # Return, or the name typed so far. The name is typed again until the
  # field holds it whole and a Return then chooses it.
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$dialog" key ctrl+a BackSpace
    xdotool type --delay 5 "$2"
    eventually name_field_is "$2" && xdotool key Return && eventually no_dialog && return 0
  done
  fail "the file dialog did not take $2"
}

# The focused field's whole text, selected and read back from the X selection.
name_field_is() { [ "$(xdotool key ctrl+a && xclip -o -selection primary 2>/dev/null)" = "$1" ]; }

# Escape stops the Calculate under way, after which the window totals
# SMALL, a file of 1:00:01.
escape_then_total() {  # WINDOW SMALL
  sleep 0.5
  xdotool key Escape
  browse_to "$1" "$2"
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+c
  eventually total_is "$1" 1:00:01 || fail "after Escape, the window shows '$(shown_total "$1")'"
}

# A Calculate far too long to wait for (1 TiB, sparse, so it takes no
# space; minutes even at the speed of the page cache): Escape stops it and
# the window takes input again, no bell rung; closing the window during
# another one ends the program with 0 within seconds.
stop_calculating() {
  local prog=$1
  local endless=$work/endless.txt small=$work/small.txt
  truncate -s 1T "$endless"
  printf '1:00:00\n0:00:01\n' >"$small"
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  "$prog" 2>"$work/stderr" &
  local pid=$!
  local window
  window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  browse_to "$window" "$endless"
  start_counting_bells
  xdotool key --clearmodifiers alt+c
  escape_then_total "$window" "$small"
  expect_bells 0 "a Calculate stopped with Escape, then one that totals"
  browse_to "$window" "$endless"
  xdotool key --clearmodifiers alt+c
  sleep 0.5
  close_and_expect_success "$pid"
}

shown_path() { field_text "$1" 200 41; }  # WINDOW

path_is() { [ "$(shown_path "$1")" = "$2" ]; }

# Started as a file manager's "Open with" starts it, with Qt's own options
# before the names: the first name is in the path field, nothing is totalled
# until Calculate, and Calculate gives durasum-cli's total.
file_argument() {
  local prog=$1
  local data="$work/녹음 목록.txt"
  printf 'Recordings\n  1:30:00 pilot\n0:45:30\n' >"$data"
  printf '9:00:00\n' >"$work/second.txt"
  local want
  want=$("$(dirname "$prog")/durasum-cli" "$data") || fail "durasum-cli failed"
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  "$prog" -style Fusion "$data" "$work/second.txt" 2>"$work/stderr" &
  local pid=$!
  local window
  window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  eventually path_is "$window" "$data" || fail "the path field shows '$(shown_path "$window")', expected $data"
  total_is "$window" "" || fail "the total shows '$(shown_total "$window")' before any Calculate"
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
  eventually total_is "$window" "$want" || fail "the window shows '$(shown_total "$window")', expected $want"
  close_and_expect_success "$pid"
}

# On a Korean system the captions are Korean and their mnemonics stay Alt+C,
# Alt+R and Alt+B.
korean_mnemonics() {
  local prog=$1
  local data=$work/laps.txt
  printf '1:00:00\n0:00:01\n' >"$data"
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  LANGUAGE=ko LC_ALL=ko_KR.UTF-8 "$prog" "$data" 2>"$work/stderr" &
  local pid=$!
  local window
  window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
  eventually total_is "$window" 1:00:01 || fail "after Alt+C the total shows '$(shown_total "$window")'"
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+r
  eventually total_is "$window" "" || fail "after Alt+R the total shows '$(shown_total "$window")'"
  # Under a Korean locale Qt names its windows in a way xdotool's search
  # misreads; xwininfo reads the dialog's title whole. Alt+B is pressed
  # again if no dialog comes, as browse_to does.
  local _
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+b
    eventually korean_dialog_shown && break
  done
  korean_dialog_shown || fail "Alt+B showed no file dialog"
  xdotool key Escape
  eventually bash -c '! LC_ALL=C.UTF-8 xwininfo -root -tree | grep "\"파일을" >/dev/null' || fail "the dialog stayed after Escape"
  close_and_expect_success "$pid"
}

# Read to its end: under pipefail, grep -q would fail xwininfo's write.
korean_dialog_shown() { LC_ALL=C.UTF-8 xwininfo -root -tree | grep '"파일을 선택하세요.": ("durasum"' >/dev/null; }

# The window closed, or the program sent SIGNAL, it must leave the screen
# within 2 s, and the program end once the held read ends (a thread that
# FUSE holds keeps the process until then): with 0 after a close, by the
# signal after one.
closes_and_ends_once_released() {  # PID NAME [SIGNAL]
  local signal=${3:-} want=0 asked
  asked=$(date +%s%N)
  if [ -n "$signal" ]; then
    kill -s "$signal" "$1"
    want=$((128 + $(kill -l "$signal")))
  else
    wmctrl -c Durasum
  fi
  local _ gone=''
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^Durasum$' >/dev/null || { gone=yes; break; }
    sleep 0.01
  done
  [ -n "$gone" ] || fail "the window stayed for 2 s after ${signal:-closing}"
  echo "${signal:-a close}: the window left the screen in $((($(date +%s%N) - asked) / 1000000)) ms"
  cat "$DURASUM_TEST_SHARE/release/$2" >/dev/null || fail "cannot release $2"
  timeout 20 tail --pid="$1" -f /dev/null || { kill "$1"; fail "the program did not end once the read ended"; }
  wait "$1"
  local status=$?
  [ "$status" -eq "$want" ] || fail "exit status $status after ${signal:-closing}, expected $want: $(cat "$work/stderr")"
  [ ! -s "$work/stderr" ] || fail "after ${signal:-closing} the program wrote: $(cat "$work/stderr")"
}

# Reads on the slow share that never return. Escape frees the window, which
# then totals another file; closing it with that reading left behind, or
# during another one, or ending it with a signal during one, takes the
# window away at once.
close_while_stalled() {
  local prog=$1
  [ -n "${DURASUM_TEST_SHARE:-}" ] || fail "DURASUM_TEST_SHARE names no slow share"
  local left=e2e-left-$$-$RANDOM busy=e2e-busy-$$-$RANDOM small=$work/small.txt signal
  local signalled=(TERM INT HUP)
  printf '1:00:00\n0:00:01\n' >"$small"
  # Whatever happens, the held reads are answered, so that the program ends.
  trap 'for n in $left $busy "${signalled[@]/#/e2e-$$-}"; do cat "$DURASUM_TEST_SHARE/release/$n" >/dev/null 2>&1; done; rm -rf "$work"' EXIT
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  "$prog" "$DURASUM_TEST_SHARE/stalled/$left" 2>"$work/stderr" &
  local pid=$!
  local window
  window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
  escape_then_total "$window" "$small"
  closes_and_ends_once_released "$pid" "$left"
  "$prog" "$DURASUM_TEST_SHARE/stalled/$busy" 2>"$work/stderr" &
  pid=$!
  window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
  sleep 0.5
  closes_and_ends_once_released "$pid" "$busy"
  for signal in "${signalled[@]}"; do
    "$prog" "$DURASUM_TEST_SHARE/stalled/e2e-$$-$signal" 2>"$work/stderr" &
    pid=$!
    window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
    sleep 0.5
    closes_and_ends_once_released "$pid" "e2e-$$-$signal" "$signal"
  done
}

# A file gone since it was named: Calculate empties the total (nothing to
# copy), draws the reason in its place and rings the bell once. A screen
# reader, over the test's own accessibility bus, reads the reason as the
# field's description, and Reset takes it away. Once the file is there,
# Calculate totals it and rings no bell.
failed_calculate() {
  local prog=$1
  start_window_manager "$work/openbox.log" || fail "$(cat "$work/openbox.log")"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$prog" "$work/gone.txt" 2>"$work/stderr" &
  local pid=$!
  local window
  window=$(wait_for_window) || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  eventually path_is "$window" "$work/gone.txt" || fail "the path field shows '$(shown_path "$window")'"
  total_field_image "$window" "$work/blank.png"
  start_counting_bells
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
  eventually total_field_differs "$window" "$work/blank.png" 50 ||
    fail "no reason drawn in the total field: $(compare -metric AE "$work/blank.png" "$work/field.png" null: 2>&1) pixels changed"
  expect_bells 1 "a Calculate of a file that is gone"
  total_is "$window" "" || fail "the total field holds '$(shown_total "$window")'"
  screen_reader_reads "$pid" "Cannot read: no such file"
  # The field is read-only to a screen reader too.
  screen_reader_reads "$pid" "Cannot read: no such file" "X99:99:99"
  total_is "$window" "" || fail "a screen reader's text made the total field '$(shown_total "$window")'"
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+r
  eventually total_field_is_blank "$window" "$work/blank.png" || fail "the reason stayed after Reset"
  screen_reader_reads "$pid" ""
  printf '1:00:00\n' >"$work/gone.txt"
  start_counting_bells
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+c
  eventually total_is "$window" 1:00:00 || fail "once the file was there the total shows '$(shown_total "$window")'"
  expect_bells 0 "a Calculate that totals"
  close_and_expect_success "$pid"
}

# What a screen reader reads of the total field: its name, an empty text
# and the description, which is also the placeholder where the bridge gives
# that as an attribute; after asking the field to take TEXT, when given.
screen_reader_reads() {  # PID DESCRIPTION [TEXT]
  "$(dirname "$0")/atspi_field.py" "$1" "Total (h:mm:ss)" ${3:+"$3"} >"$work/read" 2>"$work/read.err" ||
    fail "the screen reader found no total field: $(cat "$work/read.err")"
  echo "A screen reader reads:"
  cat "$work/read"
  local want
  want=$(printf 'name: Total (h:mm:ss)\ntext: \ndescription: %s' "$2")
  [ "$(grep -v '^attribute ' "$work/read")" = "$want" ] || fail "the screen reader read, expected '$2': $(cat "$work/read")"
  local placeholder
  placeholder=$(sed -n 's/^attribute placeholder-text: //p' "$work/read")
  [ -z "$placeholder" ] || [ "$placeholder" = "$2" ] || fail "the placeholder read is '$placeholder', expected '$2'"
}

# The Browse dialog's title begins so.
dialog_title='^파일을'

case "$case_name" in
  open-and-close | calculate | file-argument | korean-mnemonics | stop-calculating | close-while-stalled)
    in_x "$0" "$case_name-here" "$program" "$build_dir" ;;
  failed-calculate)
    # With a session bus of its own, on which the accessibility bus starts
    # when the program asks for it; both end with the case.
    in_x dbus-run-session -- "$0" "$case_name-here" "$program" "$build_dir" ;;
  installed-layout)
    # Installed, the resource is found in ../share/durasum beside bin/.
    cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null || fail "install failed"
    [ -f "$work/prefix/share/durasum/Durasum.uir" ] || fail "resource not installed"
    in_x "$0" open-and-close-here "$work/prefix/bin/durasum" "$build_dir" ;;
  no-resource)
    # Without Durasum.uir beside it (nor in ../share/durasum) the program shows
    # nothing and ends with -1, even when its working directory holds one.
    mkdir -p "$work/bin" "$work/cwd"
    cp "$program" "$work/bin/"
    cp "$(dirname "$program")/Durasum.uir" "$work/cwd/"
    (cd "$work/cwd" && in_x "$work/bin/durasum") 2>"$work/stderr"
    status=$?
    expect_one_line_failure "$status" "$work/stderr" "without a resource"
    grep -q 'Durasum.uir' "$work/stderr" || fail "the message does not name the resource: $(cat "$work/stderr")" ;;
  incomplete-resource)
    # A panel the user could not close is never shown: the program ends with
    # -1, naming what its resource lacks.
    mkdir -p "$work/bin"
    cp "$program" "$work/bin/"
    grep -v '^callback = "PanelCB"$' "$(dirname "$program")/Durasum.uir" >"$work/bin/Durasum.uir"
    in_x "$work/bin/durasum" 2>"$work/stderr"
    status=$?
    expect_one_line_failure "$status" "$work/stderr" "with an incomplete resource"
    grep -q 'lacks what the program needs: the panel callback "PanelCB"$' "$work/stderr" ||
      fail "the message does not name the panel callback: $(cat "$work/stderr")" ;;
  resource-not-regular)
    # A FIFO without a writer would block before any window, a link to
    # /dev/zero read until memory ran out: both end the program with -1. A
    # loop of links is there, though it cannot be read, and says so.
    mkdir -p "$work/bin"
    cp "$program" "$work/bin/"
    for kind in fifo zero loop; do
      rm -f "$work/bin/Durasum.uir"
      why='not a regular file'
      case $kind in
        fifo) mkfifo "$work/bin/Durasum.uir" ;;
        zero) ln -s /dev/zero "$work/bin/Durasum.uir" ;;
        loop) ln -s Durasum.uir "$work/bin/Durasum.uir"; why='Too many levels of symbolic links' ;;
      esac
      in_x timeout 20 "$work/bin/durasum" 2>"$work/stderr"
      expect_one_line_failure $? "$work/stderr" "with a $kind as the resource"
      grep -q "bin/Durasum.uir: cannot read: $why\$" "$work/stderr" ||
        fail "with a $kind as the resource: $(cat "$work/stderr")"
    done ;;
  bare-server-starts)
    # With no other client, the X server resets whenever the last one leaves;
    # no start may then abort or take the server for absent.
    x_resets=resets in_x "$0" bare-server-starts-here "$program" "$build_dir" ;;
  bare-server-starts-here)
    for start in $(seq "${DURASUM_STARTS:-100}"); do
      "$program" 2>"$work/stderr" &
      pid=$!
      shown=
      for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        xwininfo -root -tree 2>/dev/null | grep -q '"Durasum": ("durasum"' && { shown=1; break; }
        sleep 0.05
      done
      kill "$pid" 2>/dev/null
      wait "$pid"
      status=$?
      [ -n "$shown" ] || fail "start $start showed no window, exit status $status: $(cat "$work/stderr")"
    done ;;
  bare-server-close)
    in_x "$0" bare-server-close-here "$program" "$build_dir" ;;
  bare-server-close-here)
    # With no window manager, the close request comes straight to the window
    # (WM_DELETE_WINDOW) as soon as it is mapped: the first one must end the
    # program with 0, every start. All starts are tried, and the lost ones
    # counted, before the check fails.
    lost=0
    starts=${DURASUM_STARTS:-20}
    for start in $(seq "$starts"); do
      "$program" 2>"$work/stderr" &
      pid=$!
      window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^durasum$' | head -n 1)
      [ -n "$window" ] || { kill "$pid"; fail "start $start showed no window: $(cat "$work/stderr")"; }
      "$DURASUM_CLOSE_REQUEST" "$window" || { kill "$pid"; fail "start $start: the close could not be sent"; }
      if ! timeout 10 tail --pid="$pid" -f /dev/null; then
        lost=$((lost + 1))
        kill "$pid"
      fi
      wait "$pid"
      status=$?
      [ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "start $start: exit status $status: $(cat "$work/stderr")"
    done
    echo "$lost of $starts first close requests lost"
    [ "$lost" -eq 0 ] || fail "$lost of $starts first close requests were lost" ;;
  start-table)
    in_x "$0" start-table-here "$program" "$build_dir" ;;
  start-table-here)
    # Each way the platform cannot give a window, on a live X server: status
    # 255 and one line saying why, never Qt's abort. A row is the reason's
    # expected text (empty: any), then env's arguments and the program's.
    # Each "|" ends a row.
    rows="has no screen 5|DISPLAY=$DISPLAY.5 PROGRAM
cannot connect to X display \":4711\"|PROGRAM -display :4711
cannot connect to X display \":4711\"|PROGRAM --display :4711
has no screen 3|PROGRAM -display $DISPLAY.3
Could not find the Qt platform plugin \"bogus\"|PROGRAM -platform bogus
Could not find the Qt platform plugin \"bogus\"|QT_QPA_PLATFORM=bogus PROGRAM
Could not find the Qt platform plugin \"bogus\"|-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=bogus PROGRAM
|QT_QPA_PLATFORM=wayland PROGRAM
|QT_QPA_PLATFORM=wayland-egl PROGRAM
|QT_QPA_PLATFORM=eglfs PROGRAM
|QT_QPA_PLATFORM=linuxfb PROGRAM
fell back to its offscreen platform|QT_QPA_PLATFORM=bogus;offscreen PROGRAM
QT_SCALE_FACTOR is 0, and a scale must be a number above 0|QT_SCALE_FACTOR=0 PROGRAM
QT_SCALE_FACTOR is -2, and a scale must be a number above 0|-u XDG_RUNTIME_DIR QT_SCALE_FACTOR=-2 PROGRAM
the screen's scale is 0.01 device pixels to a pixel at 96 DPI; the panel is drawn whole only at 1 or more$|QT_SCALE_FACTOR=0.01 PROGRAM
the screen's scale is 0.1 device|QT_SCALE_FACTOR=0.1 PROGRAM
the screen's scale is 0.5 device|QT_SCALE_FACTOR=0.5 PROGRAM
the screen's scale is 0.75 device|QT_SCALE_FACTOR=0.75 PROGRAM
the screen's scale is 0.9 device|QT_SCALE_FACTOR=0.9 PROGRAM
the screen's scale is 1e-300 device|QT_SCALE_FACTOR=1e-300 PROGRAM
the panel's text would be drawn in lines of 0.167 device pixels; it is read only in lines of 12 or more$|QT_FONT_DPI=1 PROGRAM
the panel's text would be drawn 1.5 times as large as its controls|QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 PROGRAM
X display \":4713\" did not answer within 5 seconds|DISPLAY=:4713 PROGRAM
X display \":4714\"|DISPLAY=:4714 PROGRAM
cannot start: too few file descriptors (ulimit -n): [0-9]* more could be opened, 48 are needed|prlimit --nofile=6 PROGRAM
cannot start: too few threads (ulimit -u)|setpriv --reuid=65534 --regid=65534 --clear-groups prlimit --nproc=4 PROGRAM"
    # A display that takes the connection and never answers, and one that
    # answers with what no X server sends, on abstract sockets of their own.
    python3 -c '
import socket, sys, time
listeners = []
for number, answer in ((4713, b""), (4714, b"HTTP/1.1 400 Bad Request\r\n\r\n")):
    listener = socket.socket(socket.AF_UNIX)
    listener.bind("\0/tmp/.X11-unix/X%d" % number)
    listener.listen(8)
    listeners.append((listener, answer))
print("listening", flush=True)
held = []
while True:
    for listener, answer in listeners:
        listener.settimeout(0.05)
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        client.sendall(answer)
        held.append(client)
' >"$work/listening" &
    silent=$!
    trap 'kill "$silent"; rm -rf "$work"' EXIT
    eventually grep -qx listening "$work/listening" || fail "the silent displays did not start"
    while IFS='|' read -r reason command; do
      read -ra words <<<"${command//PROGRAM/$program}"
      timeout 20 env "${words[@]}" 2>"$work/stderr" >/dev/null
      expect_one_line_failure $? "$work/stderr" "$command"
      grep -q "^durasum: .*$reason" "$work/stderr" || fail "$command: expected \"$reason\": $(cat "$work/stderr")"
    done <<<"$rows"
    kill "$silent"
    # A stopped X server takes connections and answers none.
    kill -STOP "$x_server_pid"
    timeout 20 "$program" 2>"$work/stderr" >/dev/null
    status=$?
    kill -CONT "$x_server_pid"
    expect_one_line_failure "$status" "$work/stderr" "a stopped X server"
    grep -qx "durasum: cannot open a display: X display \"$DISPLAY\" did not answer within 5 seconds" "$work/stderr" ||
      fail "a stopped X server: $(cat "$work/stderr")"
    # Starts that go on, and write nothing of Qt's: not the root's missing
    # XDG_RUNTIME_DIR, not a Wayland display that is not there. The scales
    # that are drawn whole are taken. Asked for by name, a platform that
    # shows nothing is used: offscreen's screen takes the panel (minimal's,
    # 240 x 320, is too small for it).
    for quiet in "-u XDG_RUNTIME_DIR $program" "WAYLAND_DISPLAY=nowhere $program" "QT_SCALE_FACTOR=1.5 $program" \
      "QT_FONT_DPI=72 $program" "QT_QPA_PLATFORM=offscreen $program" "$program -platform offscreen"; do
      read -ra words <<<"$quiet"
      env "${words[@]}" 2>"$work/stderr" &
      pid=$!
      sleep 2
      kill -0 "$pid" 2>/dev/null || fail "$quiet: the program ended: $(cat "$work/stderr")"
      kill "$pid"
      wait "$pid"
      [ ! -s "$work/stderr" ] || fail "$quiet wrote: $(cat "$work/stderr")"
    done
    QT_QPA_PLATFORM=minimal timeout 20 "$program" 2>"$work/stderr"
    expect_one_line_failure $? "$work/stderr" "QT_QPA_PLATFORM=minimal"
    grep -q "larger than the screen's work area of 240 x 320$" "$work/stderr" ||
      fail "QT_QPA_PLATFORM=minimal: $(cat "$work/stderr")" ;;
  no-display)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$work/stderr"
    expect_one_line_failure $? "$work/stderr" "without a display"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$program" 2>"$work/stderr"
    expect_one_line_failure $? "$work/stderr" "with a dead display" ;;
  # On the display in_x started: the case's function, named after it.
  open-and-close-here | calculate-here | file-argument-here | korean-mnemonics-here | failed-calculate-here | \
    stop-calculating-here | close-while-stalled-here)
    case_function=${case_name%-here}
    "${case_function//-/_}" "$program" ;;
  *)
    fail "unknown case $case_name" ;;
esac
