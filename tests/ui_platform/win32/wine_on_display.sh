#!/usr/bin/env bash
# Runs a Windows program under Wine on the X display that x_display.sh
# started and named in FILE (the first argument); without one, as it is
# (listing a program's tests needs no display).
set -euo pipefail
file=$1
shift
if [ -s "$file" ]; then
  DISPLAY=:$(head -n1 "$file")
  export DISPLAY
fi
# The shell's menu builder, which the file dialog starts, would outlive the
# test holding its output open: wine-run leaves it off.
exec "$(dirname "$0")/../../../scripts/wine-run" "$@"
