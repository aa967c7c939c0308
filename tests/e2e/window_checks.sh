# shellcheck shell=bash
# What the end-to-end checks of a window program share. Sourced, after
# case_name, build_dir (may be empty) and work (a folder of the check's own,
# where the program's standard error goes to "$work/stderr") are set.

# What the screen showed is kept beside the build for a look.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && [ -n "$build_dir" ] && import -window root "$build_dir/e2e-$case_name-failure.png" 2>/dev/null
  exit 1
}

# Polls until "$@" succeeds, for up to ten seconds.
eventually() {
  local _
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Asks the window manager to close the window, and checks the program then
# ends with status 0.
close_and_expect_success() {  # PID
  wmctrl -c Durasum
  timeout 20 tail --pid="$1" -f /dev/null || { kill "$1"; fail "the program did not end after closing"; }
  wait "$1"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after closing, expected 0: $(cat "$work/stderr")"
}
