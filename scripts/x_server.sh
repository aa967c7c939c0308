# shellcheck shell=bash
# A virtual X display of its own, for the checks and screenshots that drive
# real windows. Sourced:
#   start_x_server [WIDTHxHEIGHT [resets]]
#                                  starts Xvfb, exports DISPLAY, sets x_server_pid
#   stop_x_server                  stops it again
#   start_window_manager [LOG]     starts openbox and waits until it answers
#
# Xvfb picks a display no one uses and says which, so runs side by side never
# share one. Key autorepeat is off: on a loaded machine the release of a key
# that a test types can come late enough for the server to repeat the key,
# and a typed path then gains a letter.
#
# The server does not reset when its last client leaves unless asked to: a
# client that connects during a reset fails (openbox, just after a probe that
# asks whether the window manager is up yet, for one).

start_x_server() {
  local number
  number=$(mktemp) || return 1
  local options=(-r -noreset)
  [ "${2:-}" = resets ] && options=(-r)
  Xvfb -displayfd 3 "${options[@]}" -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  x_server_pid=$!
  # The number is whole once its line has ended.
  local _
  for _ in $(seq 300); do
    [ -s "$number" ] && [ -z "$(tail -c 1 "$number")" ] && break
    sleep 0.1
  done
  if [ ! -s "$number" ] || [ -n "$(tail -c 1 "$number")" ]; then
    rm -f "$number"
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$(head -n 1 "$number")
  export DISPLAY
  rm -f "$number"
}

stop_x_server() {
  kill "$x_server_pid" 2>/dev/null
  wait "$x_server_pid" 2>/dev/null
  return 0
}

# A window mapped while the window manager is still starting may be left
# unmanaged: start programs only once it answers.
start_window_manager() {
  openbox >"${1:-/dev/null}" 2>&1 &
  timeout 20 sh -c 'until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done' || {
    echo "openbox did not start" >&2
    return 1
  }
}
