#!/bin/sh
# Times durasum-cli on a realistic 1 GiB mixed file against its peers in one
# run, on a warm page cache: wc -l (reading lines and no more), the plain
# fgets reading, awk, and the window's Calculate on the same file. Then
# measures durasum-cli's peak memory.
#
# usage: bench/bench-1gib.sh [BUILD_DIR]
#   BUILD_DIR: a Release build with -DDURASUM_BENCHMARKS=ON (default build/release)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-build/release}" && pwd)/bin
for tool in durasum-cli reference_total make_corpus window_calculate; do
    [ -x "$bin/$tool" ] || { echo "bench-1gib.sh: $bin/$tool is missing" >&2; exit 1; }
done
export LC_ALL=C
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM
file=$dir/mixed-1gib.txt

"$bin/make_corpus" mixed 1073741824 >"$file"
echo "file: $(wc -c <"$file") bytes, $(wc -l <"$file") lines"
cat "$file" >/dev/null  # into the page cache

echo "totals (awk skips what it cannot express, so it may differ):"
for run in "$bin/durasum-cli" "$bin/reference_total" "$bin/window_calculate" "awk -f $here/total.awk"; do
    printf '  %-40s %s\n' "${run##*/}" "$($run "$file")"
done

hyperfine --warmup 1 --runs 5 --export-csv "$dir/times.csv" \
    -n durasum-cli "$bin/durasum-cli $file" \
    -n "wc -l" "wc -l $file" \
    -n reference "$bin/reference_total $file" \
    -n window "$bin/window_calculate $file" \
    -n awk "awk -f $here/total.awk $file"

echo "mean wall time against durasum-cli (same run):"
awk -F, 'NR > 1 { name[NR] = $1; mean[NR] = $2; if ($1 == "durasum-cli") base = $2 }
         END { for (i = 2; i <= NR; i++) printf "  %-12s %8.3f s  %6.2f x\n", name[i], mean[i], mean[i] / base }' \
    "$dir/times.csv"

/usr/bin/time -v "$bin/durasum-cli" "$file" 2>"$dir/time.txt" >/dev/null
echo "durasum-cli peak memory: $(awk -F': ' '/Maximum resident/ { print $2 }' "$dir/time.txt") KiB"
