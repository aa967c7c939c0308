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

# The inside of the total field as the screen shows it, into FILE. Without
# -silent, import rings the X bell for each image it takes.
total_field_image() {  # WINDOW FILE
  import -silent -window "$1" -crop 180x14+20+96 +repage "$2" 2>/dev/null
}

# Whether more than PIXELS of the total field differ from BLANK, an image of
# it taken before: a text drawn there changes a few hundred.
total_field_differs() {  # WINDOW BLANK PIXELS
  total_field_image "$1" "$work/field.png"
  [ "$(compare -metric AE "$2" "$work/field.png" null: 2>&1)" -gt "$3" ]
}

# Whether the total field looks as BLANK, an image of it taken before, does.
total_field_is_blank() {  # WINDOW BLANK
  ! total_field_differs "$1" "$2" 50
}

# Counts the bells that the X server rings from now until expect_bells, with
# the client that DURASUM_BELL_COUNT names.
start_counting_bells() {
  "$DURASUM_BELL_COUNT" >"$work/bells" 2>"$work/bells.err" &
  bell_counter=$!
  eventually grep -qx listening "$work/bells" || fail "the bell counter did not start: $(cat "$work/bells.err")"
}

# Stops the count begun by start_counting_bells, once WHAT has shown on the
# screen: whatever bell came with it has rung by then.
expect_bells() {  # COUNT WHAT
  kill -TERM "$bell_counter"
  wait "$bell_counter" || fail "the bell counter failed: $(cat "$work/bells.err")"
  local rung
  rung=$(sed -n 2p "$work/bells")
  echo "$2: bells rung: $rung"
  [ "$rung" = "$1" ] || fail "$2 rang $rung bells, expected $1"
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
