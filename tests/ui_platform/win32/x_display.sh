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
case $action in
  start)
    rm -f "$file" "$file.pid"
    # Xvfb picks a display no one uses and says which.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
    echo $! >"$file.pid"
    for _ in $(seq 100); do
      [ -s "$file" ] && break
      sleep 0.1
    done
    if [ ! -s "$file" ]; then
      echo "Xvfb did not start" >&2
      exit 1
    fi
    DISPLAY=:$(head -n1 "$file") setsid wine notepad </dev/null >/dev/null 2>&1 &
    echo $! >>"$file.pid"
    ;;
  stop)
    [ -s "$file.pid" ] && kill $(tac "$file.pid") 2>/dev/null || true
    rm -f "$file" "$file.pid"
    ;;
esac
