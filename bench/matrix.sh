#!/bin/sh
# The benchmark matrix: makes a file of each shape (make_corpus --list),
# checks that durasum-cli gives the plain reading's total on each, then times
# durasum-cli against wc -l on the same file, every shape in one hyperfine
# run on a warm page cache, with the window's Calculate on the first two
# shapes. Prints a table of the ratios and, for the first two shapes, cycles
# per byte and per line from perf stat. The window's ratio is given as
# measured and without the start-up of each process, timed on an empty file
# in the same run (Qt's start-up is no part of Calculate).
#
# usage: bench/matrix.sh [BUILD_DIR [SIZE [RUNS]]]
#   BUILD_DIR: a Release build with -DDURASUM_BENCHMARKS=ON (default build/release)
#   SIZE: bytes per file (default 268435456, 256 MiB)
#   RUNS: timed runs of each command (default 7)
# DURASUM_SCANNER, when set, is passed on to every run (see README).
# MATRIX_BASE, when set, is another such build (of an earlier commit, say)
# whose durasum-cli is timed on every shape in the same hyperfine run, so
# that the two are compared under the same load: the table then gives each
# build's ratio to wc -l and the ratio of this build to that one.
# MATRIX_WINDOWS, when set, is a Windows build (the windows preset's) whose
# durasum-cli.exe is timed the same way under Wine, in the prefix that
# scripts/wine-prefix made in its source tree (or $WINEPREFIX), with its
# start-up timed on the empty file; the table then gives its ratio to wc -l
# and to the Linux build.
set -eu
bin=$(cd "${1:-build/release}" && pwd)/bin
size=${2:-268435456}
runs=${3:-7}
for tool in durasum-cli reference_total make_corpus window_calculate; do
    [ -x "$bin/$tool" ] || { echo "matrix.sh: $bin/$tool is missing" >&2; exit 1; }
done
base=
if [ -n "${MATRIX_BASE:-}" ]; then
    base=$(cd "$MATRIX_BASE" && pwd)/bin
    [ -x "$base/durasum-cli" ] || { echo "matrix.sh: $base/durasum-cli is missing" >&2; exit 1; }
fi
exe=
if [ -n "${MATRIX_WINDOWS:-}" ]; then
    exe=$(cd "$MATRIX_WINDOWS" && pwd)/bin/durasum-cli.exe
    [ -f "$exe" ] || { echo "matrix.sh: $exe is missing" >&2; exit 1; }
    export WINEPREFIX="${WINEPREFIX:-$(cd "$MATRIX_WINDOWS/../.." && pwd)/build/wine-prefix}" WINEDEBUG=-all
    # Kept running through the timed runs, so that none pays its start.
    wineserver -p 60 >/dev/null 2>&1 || :  # or it already runs; it keeps no pipe of ours open
fi
# Runs durasum-cli.exe on the file $1 under Wine, which takes it by its
# Windows name.
on_wine() { wine "$exe" "$(winepath -w "$1")"; }
export LC_ALL=C
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM

"$bin/make_corpus" --list >"$dir/shapes"
echo "scanner: $("$bin/durasum-cli" --debug /dev/null 2>&1 >/dev/null | sed -n 's/^durasum-cli: scanner: //p')"
# Through a file, not a pipe: the services the first Wine program of a
# session starts keep its output open, and a pipe would not end.
if [ -n "$exe" ]; then
    wine "$exe" --debug NUL 2>"$dir/debug" >/dev/null </dev/null
    echo "scanner of the Windows build: $(tr -d '\r' <"$dir/debug" | sed -n 's/^durasum-cli: scanner: //p')"
fi
set --
while IFS="$(printf '\t')" read -r shape what; do
    file=$dir/$shape.txt
    "$bin/make_corpus" "$shape" "$size" >"$file"
    total=$("$bin/durasum-cli" "$file")
    want=$("$bin/reference_total" "$file")
    [ "$total" = "$want" ] || { echo "matrix.sh: $shape: $total, the plain reading $want" >&2; exit 1; }
    printf '%-13s %11s bytes %10s lines  total %s  (%s)\n' "$shape" "$(wc -c <"$file")" "$(wc -l <"$file")" \
        "$total" "$what"
    set -- "$@" -n "$shape cli" "$bin/durasum-cli $file" -n "$shape wc" "wc -l $file"
    if [ -n "$base" ]; then
        [ "$("$base/durasum-cli" "$file")" = "$want" ] || { echo "matrix.sh: $shape: base build differs" >&2; exit 1; }
        set -- "$@" -n "$shape base" "$base/durasum-cli $file"
    fi
    if [ -n "$exe" ]; then
        [ "$(on_wine "$file" | tr -d '\r')" = "$want" ] || { echo "matrix.sh: $shape: Windows build differs" >&2; exit 1; }
        set -- "$@" -n "$shape exe" "wine $exe '$(winepath -w "$file")'"
    fi
done <"$dir/shapes"
for shape in dense mixed; do
    set -- "$@" -n "$shape window" "$bin/window_calculate $dir/$shape.txt"
done
: >"$dir/empty"
set -- "$@" -n "empty cli" "$bin/durasum-cli $dir/empty" -n "empty window" "$bin/window_calculate $dir/empty"
[ -z "$exe" ] || set -- "$@" -n "empty exe" "wine $exe '$(winepath -w "$dir/empty")'"
cat "$dir"/*.txt >/dev/null  # into the page cache

hyperfine -N --style basic --warmup 1 --runs "$runs" --export-csv "$dir/times.csv" "$@" >"$dir/hyperfine.txt"

echo
echo "median wall time, one thread, $runs runs each (same hyperfine run):"
awk -F, -v base="$base" -v exe="$exe" 'NR > 1 { split($1, n, " "); t[n[1], n[2]] = $4; if (!(n[1] in seen)) { seen[n[1]] = 1; order[++k] = n[1] } }
    END {
        printf "| %-13s | %12s | %9s | %9s | %13s | %21s |", "shape", "durasum-cli", "wc -l", "cli / wc",
            "window / cli", "without start-up"
        if (base) printf " %9s | %10s |", "base / wc", "cli / base"
        if (exe) printf " %9s | %9s | %21s |", "exe / wc", "exe / cli", "without Wine start-up"
        printf "\n|---------------|--------------|-----------|-----------|---------------|-----------------------|"
        if (base) printf "-----------|------------|"
        if (exe) printf "-----------|-----------|-----------------------|"
        printf "\n"
        for (i = 1; i <= k; i++) {
            s = order[i]
            if (s == "empty") continue
            w = net = ""
            if ((s, "window") in t) {
                w = sprintf("%.2f", t[s, "window"] / t[s, "cli"])
                net = sprintf("%.2f", (t[s, "window"] - t["empty", "window"]) / (t[s, "cli"] - t["empty", "cli"]))
            }
            printf "| %-13s | %10.3f s | %7.3f s | %8.2fx | %13s | %21s |", s, t[s, "cli"], t[s, "wc"],
                t[s, "cli"] / t[s, "wc"], w, net
            if (base) printf " %8.2fx | %9.3fx |", t[s, "base"] / t[s, "wc"], t[s, "cli"] / t[s, "base"]
            if (exe) printf " %8.2fx | %8.2fx | %20.2fx |", t[s, "exe"] / t[s, "wc"], t[s, "exe"] / t[s, "cli"],
                (t[s, "exe"] - t["empty", "exe"]) / t[s, "cli"]
            printf "\n"
        }
        printf "start-up (empty file): durasum-cli %.3f s, window %.3f s", t["empty", "cli"], t["empty", "window"]
        if (exe) printf ", durasum-cli.exe under Wine %.3f s", t["empty", "exe"]
        printf "\n"
    }' "$dir/times.csv"

# Hardware cycles where the machine counts them; otherwise the time-stamp
# counter, which ticks at the nominal clock whatever the core's speed.
event=cycles
perf stat -x, -e cycles true 2>&1 | grep -q '^[0-9]' || event=msr/tsc/
echo
echo "perf stat ($event), median of 5 runs:"
for shape in dense mixed; do
    file=$dir/$shape.txt
    for i in 1 2 3 4 5; do
        perf stat -x, -e "$event" "$bin/durasum-cli" "$file" 2>&1 >/dev/null | awk -F, 'NR == 1 { print $1 }'
    done | sort -n | sed -n 3p >"$dir/cycles"
    awk -v s="$shape" -v b="$(wc -c <"$file")" -v l="$(wc -l <"$file")" \
        '{ printf "  %-6s %6.3f cycles/byte  %6.2f cycles/line\n", s, $1 / b, $1 / l }' "$dir/cycles"
done

/usr/bin/time -v "$bin/durasum-cli" "$dir/dense.txt" 2>"$dir/time.txt" >/dev/null
echo "durasum-cli peak memory (dense): $(awk -F': ' '/Maximum resident/ { print $2 }' "$dir/time.txt") KiB"
