#!/usr/bin/env bash
# Runs the built programs under valgrind's memcheck; any error it reports
# (a leak definitely lost included) fails the check.
#   memcheck.sh cli DURASUM_CLI      durasum-cli on each kind of input
#   memcheck.sh run PROGRAM [ARG]... one program, on Qt's offscreen platform
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
# valgrind cannot follow the machine code PCRE2 compiles for Qt's patterns.
export QT_ENABLE_REGEXP_JIT=0
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*" >&2; exit 1; }

# memcheck EXPECTED_STATUS COMMAND...: standard input comes from $input.
memcheck() {
  local expected=$1
  shift
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --suppressions="$here/memcheck.supp" --quiet "$@" <"${input:-/dev/null}" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -ne 99 ] || fail "memcheck errors in $*: $(cat "$work/err")"
  [ "$status" -eq "$expected" ] || fail "$*: exit status $status, expected $expected: $(cat "$work/err")"
}

case $1 in
  cli)
    cli=$2
    printf 'Laps\n1:30:00\n  0:45:30 b-roll\n1:2:3\n%05000d\n' 7 >"$work/utf8.txt"
    printf '\xff\xfe1\x00:\x000\x000\x00:\x000\x000\x00\n\x00' >"$work/utf16.txt"
    printf '99999999999:00:00\n' >"$work/too-large.txt"
    memcheck 0 "$cli" "$work/utf8.txt" "$work/utf16.txt"
    memcheck 0 "$cli" --list --seconds "$work/utf8.txt"
    input=$work/utf8.txt memcheck 0 "$cli" - "$work/utf16.txt"
    memcheck 1 "$cli" "$work/too-large.txt"
    memcheck 1 "$cli" "$work/absent.txt"
    memcheck 2 "$cli" --no-such-option
    memcheck 0 "$cli" --help ;;
  run)
    shift
    printf '1:00:00\n0:30:00\n' >"$work/data.txt"
    memcheck 0 "${@//@DATA@/$work/data.txt}" ;;
  *)
    fail "unknown case $1" ;;
esac
