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

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs "$@" on a virtual display of its own. Xvfb picks a free display number
# itself, so tests running side by side never share one.
in_x() {
  local number=$work/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" 2>/dev/null &
  local server=$!
  # The number is whole once its line has ended.
  for _ in $(seq 100); do [ -s "$number" ] && [ -z "$(tail -c 1 "$number")" ] && break; sleep 0.1; done
  [ -s "$number" ] && [ -z "$(tail -c 1 "$number")" ] || fail "Xvfb did not start"
  DISPLAY=:$(cat "$number") "$@"
  local status=$?
  kill "$server"
  wait "$server" 2>/dev/null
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

# Starts the program with a window manager, waits for its window, asks the
# window manager to close it, and checks the program then ends with status 0.
open_and_close() {
  local prog=$1
  openbox >"$work/openbox.log" 2>&1 &
  # A window mapped while the window manager is still starting may be left
  # unmanaged; start the program only once it answers.
  timeout 10 sh -c 'until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done' || fail "openbox did not start: $(cat "$work/openbox.log")"
  "$prog" 2>"$work/stderr" &
  local pid=$!
  wait_for_window >/dev/null || { kill "$pid"; fail "no window appeared: $(cat "$work/stderr")"; }
  wmctrl -c Durasum
  timeout 10 tail --pid="$pid" -f /dev/null || { kill "$pid"; fail "the program did not end after closing"; }
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after closing, expected 0: $(cat "$work/stderr")"
}

case "$case_name" in
  open-and-close)
    in_x "$0" open-and-close-here "$program" ;;
  open-and-close-here)
    open_and_close "$program" ;;
  installed-layout)
    # Installed, the resource is found in ../share/durasum beside bin/.
    cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null || fail "install failed"
    [ -f "$work/prefix/share/durasum/Durasum.uir" ] || fail "resource not installed"
    in_x "$0" open-and-close-here "$work/prefix/bin/durasum" ;;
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
  no-display)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$work/stderr"
    expect_one_line_failure $? "$work/stderr" "without a display"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$program" 2>"$work/stderr"
    expect_one_line_failure $? "$work/stderr" "with a dead display" ;;
  *)
    fail "unknown case $case_name" ;;
esac
