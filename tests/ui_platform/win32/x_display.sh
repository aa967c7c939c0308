#!/usr/bin/env bash
# An X server of their own for the window tests under Wine, which makes its
# windows on X: "start FILE" starts one on a free display and writes its
# number to FILE; "stop FILE" stops it.
#
# A Wine program stays open on the display meanwhile: without one, Wine
# starts a desktop process for each test that holds the test's output open
# for seconds after the test ends.
set -euo pipefail
action=$1 file=$2
. "$(dirname "$0")/../../../scripts/x_server.sh"
. "$(dirname "$0")/../../../scripts/wine_env.sh"
case $action in
  start)
    rm -f "$file" "$file.pid"
    start_x_server 1280x1024
    echo "${DISPLAY#:}" >"$file"
    echo "$x_server_pid" >"$file.pid"
    setsid wine notepad </dev/null >/dev/null 2>&1 &
    echo $! >>"$file.pid"
    # Up once its window is: until then the first test could still be the
    # one that starts the desktop process and holds the test's output.
    for _ in $(seq 300); do
      xdotool search --onlyvisible --name Notepad >/dev/null 2>&1 && exit 0
      sleep 0.2
    done
    echo "Notepad did not show its window" >&2
    exit 1
    ;;
  stop)
    [ -s "$file.pid" ] && kill $(tac "$file.pid") 2>/dev/null || true
    rm -f "$file" "$file.pid"
    ;;
esac
