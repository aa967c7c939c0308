#!/usr/bin/env bash
# CHANGELOG.md becomes a Debian changelog that dpkg reads as written: the
# project's own file gives this version's entry, dates get their weekdays,
# and a file the conversion cannot read fails naming the line.
#   debian_changelog_test.sh CHANGELOG.md VERSION CONVERTER.cmake
set -uo pipefail
changelog=$1 version=$2 converter=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Converts $1 into $work/out; prints cmake's messages.
convert() {
  cmake -DCHANGELOG="$1" -DOUTPUT="$work/out" -DPACKAGE=durasum \
    "-DMAINTAINER=The Durasum developers <durasum@users.noreply.github.com>" -P "$converter" 2>&1
}

# The project's file: its newest entry is this version, and dpkg has
# nothing to say about any of it.
rm -f "$work/out"
convert "$changelog" >/dev/null || fail "the project's CHANGELOG.md does not convert: $(convert "$changelog")"
got=$(dpkg-parsechangelog -l "$work/out" -S Version 2>"$work/warnings") || fail "dpkg cannot read it"
[ "$got" = "$version" ] || fail "the newest entry is $got, the project is $version: CHANGELOG.md lacks this release"
[ ! -s "$work/warnings" ] || fail "dpkg warns: $(cat "$work/warnings")"

# Entries newest first, each with the weekday of its date (a leap day, a
# first of March after one, a year's first day), as date(1) gives it.
cat >"$work/two.md" <<'EOM'
# Changelog

Text before the first release is the file's own.

## 2.0.0 (2024-02-29)

- A change whose text goes on
  over a second line.
- Another change.

## 1.1.0 (2000-03-01)

- The older change.

## 1.0.0 (2026-01-01)

- The first.
EOM
convert "$work/two.md" >/dev/null || fail "a well-formed file does not convert: $(convert "$work/two.md")"
dpkg-parsechangelog -l "$work/out" --format rfc822 --all >"$work/entries" 2>"$work/warnings" || fail "dpkg cannot read $(cat "$work/out")"
versions=$(sed -n 's/^Version: //p' "$work/entries" | tr '\n' ' ')
[ "$versions" = "2.0.0 1.1.0 1.0.0 " ] || fail "the entries: $versions"
[ ! -s "$work/warnings" ] || fail "dpkg warns: $(cat "$work/warnings")"
for day in 2024-02-29 2000-03-01 2026-01-01; do
  want=$(LC_ALL=C date -u -R -d "$day")
  grep -F -- "  $want" "$work/out" >/dev/null || fail "no signature dated '$want' in: $(cat "$work/out")"
done
changes=$(dpkg-parsechangelog -l "$work/out" -S Changes)
grep -Fx '  * A change whose text goes on' <<<"$changes" >/dev/null &&
  grep -Fx '    over a second line.' <<<"$changes" >/dev/null || fail "an item's second line: $changes"
grep -F 'Text before' "$work/out" >/dev/null && fail "the preamble is in the changelog"

# Files it refuses, each with the line at fault in its message.
refused=(
  "## 1.0 — 2026-12-18|a release heading"
  "## 1.0 (2026-12-18)
Stray text.|Stray text."
  "## 1.0 (2026-12-18)
- $(printf 'word %.0s' {1..16})end|longer than 80 columns"
  "No release at all.|has no release"
)
for case in "${refused[@]}"; do
  printf '%s\n' "${case%|*}" >"$work/bad.md"
  if messages=$(convert "$work/bad.md"); then fail "converted: ${case%|*}"; fi
  # cmake wraps its messages; the words are what count.
  messages=$(tr -s ' \n' '  ' <<<"$messages")
  grep -F -- "${case##*|}" <<<"$messages" >/dev/null || fail "for '${case%|*}' the message is: $messages"
done
echo "the changelog converts"
