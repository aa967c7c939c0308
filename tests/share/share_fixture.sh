#!/usr/bin/env bash
# Mounts and unmounts the tests' slow share (slow_share.py) at DIR, for a
# run of ctest: every wait is bounded, and a mount left by a run that was
# killed is taken away first.
#   share_fixture.sh start DIR
#   share_fixture.sh stop DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
action=$1
dir=$2
pidfile=$dir.pid

stop() {
  if [ -f "$pidfile" ]; then
    kill -TERM "$(cat "$pidfile")" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$(cat "$pidfile")" 2>/dev/null || break
      sleep 0.1
    done
    # A server that does not end is ended: what it held fails at once.
    kill -KILL "$(cat "$pidfile")" 2>/dev/null
    rm -f "$pidfile"
  fi
  if mountpoint -q "$dir"; then umount -l "$dir"; fi
  return 0
}

case $action in
  start)
    stop
    mkdir -p "$dir"
    # An hour at most, should the stop never come.
    setsid "$here/slow_share.py" "$dir" --lifetime 3600 >"$dir.log" 2>&1 </dev/null &
    echo $! >"$pidfile"
    for _ in $(seq 100); do
      mountpoint -q "$dir" && exit 0
      sleep 0.1
    done
    echo "the slow share did not mount at $dir: $(cat "$dir.log")" >&2
    stop
    exit 1 ;;
  stop)
    stop ;;
  *)
    echo "usage: share_fixture.sh start|stop DIR" >&2
    exit 2 ;;
esac
