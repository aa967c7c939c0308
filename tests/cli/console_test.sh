#!/usr/bin/env bash
# durasum-cli.exe on a console, and its messages in the user's language.
# Under a terminal Wine gives the program a
# console whose code page is 437, not UTF-8, so Korean in what it writes
# reaches the terminal whole only when written as UTF-16 to the console.
#   console_test.sh WINE DURASUM_CLI_EXE
set -uo pipefail
wine=$1 cli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '1:30:00\r\n0:45:30\r\n' >'녹음 목록.txt'

# What a terminal shows of the command, as text: Wine's console draws a
# space now and then as a move of the cursor, and ends lines with CR LF.
on_terminal() {
  LC_ALL=C.UTF-8 timeout 120 script -qec "$(printf '%q ' "$wine" "$cli" "$@")" /dev/null </dev/null |
    perl -pe 's/\r//g; s/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[?0-9;]*[A-Za-z]//g'
}

fail=0
expect() {  # WANT ARGUMENT...
  local want=$1 got
  shift
  got=$(on_terminal "$@")
  [ "$got" = "$want" ] || { printf 'FAIL: durasum-cli.exe %s showed\n%s\nexpected\n%s\n' "$*" "$got" "$want"; fail=1; }
}
expect '2:15:30' '녹음 목록.txt'
# The system's own words for its error, in the user's language (Wine's).
expect 'durasum-cli: 없는 목록.txt: File not found.' '없는 목록.txt'
# Wildcards the program expands itself, Korean names whole.
expect '2:15:30' '녹음*'
# The console named as a file is refused, not read until a key is pressed.
expect 'durasum-cli: CON: is a device' CON
expect 'durasum-cli: CONIN$: is a device' 'CONIN$'
expect $'녹음 목록.txt:1: 1:30:00 counted, total 1:30:00\n녹음 목록.txt:2: 0:45:30 counted, total 2:15:30\n2:15:30' \
  --list '녹음 목록.txt'

# In the user's language: Wine takes it from LC_ALL. Not on the console,
# whose code page under Wine would follow that locale, which this machine
# need not have.
want='durasum-cli: missing.txt: 파일을 찾을 수 없습니다.'
# Wine's launcher, a shell script, may say on the same stream that the
# shell has no such locale.
got=$(LC_ALL=ko_KR.UTF-8 timeout 120 "$wine" "$cli" missing.txt 2>&1 >/dev/null </dev/null | grep -v '^bash: warning: setlocale')
[ "$got" = "$want" ] || { printf 'FAIL: in Korean, durasum-cli.exe missing.txt said\n%s\nexpected\n%s\n' "$got" "$want"; fail=1; }

# A reader that quits ends the program at its next write, quietly: the
# missing file after the long one is never reached. Under Wine a host's pipe
# fails a write otherwise than a Windows pipe does.
for _ in $(seq 20000); do echo 1:00:00; done >long.txt
timeout 120 "$wine" "$cli" --list long.txt missing.txt 2>said.txt </dev/null | head -n 1 >/dev/null
status=${PIPESTATUS[0]}
said=$(grep -v '^bash: warning: setlocale' said.txt)
[ "$status" -ne 0 ] && [ -z "$said" ] ||
  { printf 'FAIL: with its reader gone, durasum-cli.exe exited %s and said\n%s\n' "$status" "$said"; fail=1; }
exit "$fail"
