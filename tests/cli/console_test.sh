#!/usr/bin/env bash
# durasum-cli.exe on a console, its messages in the user's language, and
# what it writes into a file from a console.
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

# In the user's language: Wine takes it from LC_ALL, and from it its own
# names of files, which under a locale this machine need not have lose
# their Hangul; so these names are ASCII. Without a console, as UTF-8.
mkdir old
in_korean() {  # WANT ARGUMENT...
  local want=$1 got
  shift
  # Wine's launcher, a shell script, may say on the same stream that the
  # shell has no such locale.
  got=$(LC_ALL=ko_KR.UTF-8 timeout 120 "$wine" "$cli" "$@" 2>&1 >/dev/null </dev/null | grep -v '^bash: warning: setlocale')
  [ "$got" = "$want" ] || { printf 'FAIL: in Korean, durasum-cli.exe %s said\n%s\nexpected\n%s\n' "$*" "$got" "$want"; fail=1; }
}
in_korean 'durasum-cli: missing.txt: 파일을 찾을 수 없습니다.' missing.txt
in_korean 'durasum-cli: old: 폴더입니다' old
in_korean 'durasum-cli: x*: 일치하는 파일이 없습니다' 'x*'
in_korean 'durasum-cli: COM1: 장치입니다' COM1
in_korean "durasum-cli: 알 수 없는 옵션 '--total'"$'\n'"Usage: durasum-cli [--list] [--seconds] [--debug] [--help] [--version] [--] [FILE]..."$'\n'"자세한 내용은 'durasum-cli --help'를 실행하십시오." --total
printf '99999999999:00:00\n' >big.txt
in_korean 'durasum-cli: big.txt:1: 시간이 너무 큽니다' big.txt

# Into a file, from a console: in the console's code page with CR LF, as
# `type` shows it; a character that the code page does not hold as its
# number. With no console: UTF-8, as it is.
printf '0:00:10\n' >'smile😀.txt'
listed=$'녹음 목록.txt:1: 1:30:00 counted, total 1:30:00\n녹음 목록.txt:2: 0:45:30 counted, total 2:15:30\nsmile😀.txt:1: 0:00:10 counted, total 2:15:40\ndurasum-cli: missing.txt: File not found.\n'
crlf() { sed 's/$/\r/'; }
windows_cli=$(winepath -w "$cli")
into_file() {  # CODE_PAGE WANT_FILE
  local code_page=$1 want=$2
  rm -f got.txt
  if [ "$code_page" = none ]; then
    timeout 120 "$wine" "$cli" --list '녹음*' 'smile*' missing.txt >got.txt 2>&1 </dev/null
  else
    LC_ALL=C.UTF-8 timeout 120 script -qec "$(printf '%q ' "$wine" cmd /c \
      "chcp $code_page >nul & $windows_cli --list 녹음* smile* missing.txt >got.txt 2>&1")" /dev/null </dev/null >/dev/null
  fi
  cmp -s got.txt "$want" ||
    { printf 'FAIL: at code page %s, durasum-cli.exe wrote\n' "$code_page"; od -c got.txt | head -20; fail=1; }
}
printf '%s' "$listed" | sed 's/😀/<U+1F600>/' | crlf | iconv -f UTF-8 -t CP949 >want949.txt
into_file 949 want949.txt
printf '%s' "$listed" | sed 's/😀/<U+1F600>/; s/녹음 목록/<U+B179><U+C74C> <U+BAA9><U+B85D>/' | crlf >want437.txt
into_file 437 want437.txt
printf '%s' "$listed" | crlf >want65001.txt
into_file 65001 want65001.txt
printf '%s' "$listed" >wantnone.txt
into_file none wantnone.txt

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
