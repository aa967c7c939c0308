#!/bin/sh
# Times the Windows build's durasum-cli.exe under Wine against the Linux
# build's durasum-cli on a 1 GiB dense duration log (long enough that Wine's
# start-up counts for little), with each scanner variant forced in turn on
# both, in one hyperfine run on a warm page cache.
#
# usage: bench/wine-1gib.sh [BUILD_DIR [WINDOWS_BUILD_DIR [RUNS]]]
#   BUILD_DIR: a Release build with -DDURASUM_BENCHMARKS=ON (default build/release)
#   WINDOWS_BUILD_DIR: a build of the windows preset (default build/windows),
#     run in the Wine prefix of scripts/wine-prefix (or $WINEPREFIX)
#   RUNS: timed runs of each command (default 5)
# WINE_BASE, when set, is another Windows build (of an earlier commit, say)
# whose durasum-cli.exe is timed the same way in the same hyperfine run: the
# table then gives its time too and this build's ratio to it.
# WINE_ROUNDS, when set, times in that many rounds instead, each command once
# a round and in turn, and gives each one's median: a change of load during
# the run then falls on every command alike.
set -eu
bin=$(cd "${1:-build/release}" && pwd)/bin
windows=$(cd "${2:-build/windows}" && pwd)
runs=${3:-5}
exe=$windows/bin/durasum-cli.exe
for tool in "$bin/durasum-cli" "$bin/make_corpus" "$exe"; do
    [ -f "$tool" ] || { echo "wine-1gib.sh: $tool is missing" >&2; exit 1; }
done
base=
if [ -n "${WINE_BASE:-}" ]; then
    base=$(cd "$WINE_BASE" && pwd)/bin/durasum-cli.exe
    [ -f "$base" ] || { echo "wine-1gib.sh: $base is missing" >&2; exit 1; }
fi
export LC_ALL=C WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$(cd "$windows/../.." && pwd)/build/wine-prefix}"
wineserver -p 60 >/dev/null 2>&1 || :  # or it already runs; it keeps no pipe of ours open
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM
file=$dir/dense-1gib.txt
"$bin/make_corpus" dense 1073741824 >"$file"
name=$(winepath -w "$file")
cat "$file" >/dev/null  # into the page cache

set --
for variant in avx2 sse2 portable; do
    linux=$("$bin/durasum-cli" "$file")
    windows_total=$(DURASUM_SCANNER=$variant wine "$exe" "$name" | tr -d '\r')
    [ "$windows_total" = "$linux" ] || { echo "wine-1gib.sh: $variant: $windows_total, Linux $linux" >&2; exit 1; }
    set -- "$@" -n "$variant linux" "env DURASUM_SCANNER=$variant $bin/durasum-cli $file" \
        -n "$variant wine" "env DURASUM_SCANNER=$variant wine $exe '$name'"
    [ -z "$base" ] || set -- "$@" -n "$variant base" "env DURASUM_SCANNER=$variant wine $base '$name'"
done
if [ -n "${WINE_ROUNDS:-}" ]; then
    for round in $(seq "$WINE_ROUNDS"); do
        hyperfine -N --style none --runs 1 --export-csv "$dir/round-$round.csv" "$@" >/dev/null
    done
    # Each command's median over the rounds, in the fourth column as hyperfine has it.
    awk -F, 'FNR > 1 { n = ++count[$1]; t[$1, n] = $4; if (n == 1) order[++k] = $1 }
        END {
            print "command,mean,stddev,median"
            for (i = 1; i <= k; i++) {
                c = order[i]; m = count[c]
                for (a = 1; a <= m; a++) {
                    v[a] = t[c, a]
                    for (b = a; b > 1 && v[b - 1] > v[b]; b--) { x = v[b]; v[b] = v[b - 1]; v[b - 1] = x }
                }
                print c ",,," (m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2)
            }
        }' "$dir"/round-*.csv >"$dir/times.csv"
    echo "median wall time on $(wc -c <"$file") bytes over $WINE_ROUNDS rounds, each command once a round in turn:"
else
    hyperfine -N --style basic --warmup 1 --runs "$runs" --export-csv "$dir/times.csv" "$@" >/dev/null
    echo "median wall time on $(wc -c <"$file") bytes, $runs runs each (same hyperfine run):"
fi
awk -F, -v base="$base" 'NR > 1 { split($1, n, " "); t[n[1], n[2]] = $4; if (!(n[1] in seen)) { seen[n[1]] = 1; order[++k] = n[1] } }
    END {
        printf "| %-8s | %9s | %9s | %12s |", "variant", "Linux", "Wine", "Wine / Linux"
        if (base != "") printf " %9s | %12s | %11s |", "base Wine", "base / Linux", "Wine / base"
        printf "\n|----------|-----------|-----------|--------------|"
        if (base != "") printf "-----------|--------------|-------------|"
        printf "\n"
        for (i = 1; i <= k; i++) {
            v = order[i]
            printf "| %-8s | %7.3f s | %7.3f s | %11.2fx |", v, t[v, "linux"], t[v, "wine"], t[v, "wine"] / t[v, "linux"]
            if (base != "") printf " %7.3f s | %11.2fx | %10.2fx |", t[v, "base"], t[v, "base"] / t[v, "linux"], t[v, "wine"] / t[v, "base"]
            printf "\n"
        }
    }' "$dir/times.csv"
