#!/usr/bin/env bash
# A Windows program carries the icon and its version information as
# resources, as Explorer and a file's properties show them.
#   windows_resources_test.sh PROGRAM.exe VERSION DESCRIPTION
set -uo pipefail
program=$1 version=$2 description=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
listed=$(wrestool -l "$program") || fail "wrestool cannot read $program"
grep 'type=group_icon' >/dev/null <<<"$listed" || fail "no icon in $program: $listed"
# Every size drawn for it, the largest for Explorer's big views.
[ "$(grep -c 'type=icon ' <<<"$listed")" -eq 6 ] || fail "not the icon's six sizes: $listed"
strings=$(wrestool -x --raw --type=16 "$program" | strings -el)
for want in "$version" "$description" "$(basename "$program")"; do
  grep -Fx -- "$want" >/dev/null <<<"$strings" || fail "the version information lacks '$want': $strings"
done
