#!/bin/sh
# The benchmark matrix: makes a file of each shape (make_corpus --list),
# checks that durasum-cli gives the plain reading's total on each, then times
# durasum-cli against wc -l on the same file, with the window's Calculate on
# the first two shapes, on a warm page cache, in rounds (bench/rounds.sh):
# a shape's commands one after another, held to one processor (MATRIX_CPU,
# default the last), each ratio taken within a round, and the table gives
# the median of the rounds' ratios. The window's ratio is also given
# without the start-up of each process, timed on an empty file in the same
# round (Qt's start-up is no part of Calculate).
# Then cycles per byte and per line from perf stat, and the peak memory.
#
# usage: bench/matrix.sh [BUILD_DIR [SIZE [ROUNDS]]]
#   BUILD_DIR: a Release build with -DDURASUM_BENCHMARKS=ON (default build/release)
#   SIZE: bytes per file (default 268435456, 256 MiB)
#   ROUNDS: rounds (default 7)
# DURASUM_SCANNER, when set, is passed on to every run (see README).
# MATRIX_BASE, when set, is another such build (of an earlier commit, say)
# whose durasum-cli is timed on every shape in the same rounds, so that the
# two are compared under the same load: the table then gives each build's
# ratio to wc -l and the ratio of this build to that one.
# MATRIX_WINDOWS, when set, is a Windows build (the windows preset's) whose
# durasum-cli.exe is timed the same way under Wine, in the prefix that
# scripts/wine-prefix made in its source tree (or $WINEPREFIX), with its
# start-up timed on the empty file; the table then gives its ratio to wc -l
# and to the Linux build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/rounds.sh"
bin=$(cd "${1:-build/release}" && pwd)/bin
size=${2:-268435456}
rounds=${3:-7}
cpu=${MATRIX_CPU:-$(($(nproc) - 1))}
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
while IFS="$tab" read -r shape what; do
    file=$dir/$shape.txt
    "$bin/make_corpus" "$shape" "$size" >"$file"
    total=$("$bin/durasum-cli" "$file")
    want=$("$bin/reference_total" "$file")
    [ "$total" = "$want" ] || { echo "matrix.sh: $shape: $total, the plain reading $want" >&2; exit 1; }
    printf '%-13s %11s bytes %10s lines  total %s  (%s)\n' "$shape" "$(wc -c <"$file")" "$(wc -l <"$file")" \
        "$total" "$what"
    command_of "$shape" cli "$bin/durasum-cli $file"
    command_of "$shape" wc "wc -l $file"
    if [ -n "$base" ]; then
        [ "$("$base/durasum-cli" "$file")" = "$want" ] || { echo "matrix.sh: $shape: base build differs" >&2; exit 1; }
        command_of "$shape" base "$base/durasum-cli $file"
    fi
    if [ -n "$exe" ]; then
        [ "$(on_wine "$file" | tr -d '\r')" = "$want" ] || { echo "matrix.sh: $shape: Windows build differs" >&2; exit 1; }
        command_of "$shape" exe "wine $exe '$(winepath -w "$file")'"
    fi
done <"$dir/shapes"
for shape in dense mixed; do
    command_of "$shape" window "$bin/window_calculate $dir/$shape.txt"
done
: >"$dir/empty"
command_of empty cli "$bin/durasum-cli $dir/empty"
command_of empty window "$bin/window_calculate $dir/empty"
[ -z "$exe" ] || command_of empty exe "wine $exe '$(winepath -w "$dir/empty")'"
cat "$dir"/*.txt >/dev/null  # into the page cache

time_rounds "$rounds" "$cpu"

echo
echo "median of $rounds rounds' ratios, one thread, processor $cpu (times: medians):"
awk -F, -v base="$base" -v exe="$exe" -v rounds="$rounds" -f "$here/rounds.awk" -f /dev/stdin "$dir/times" <<'EOF'
    END {
        printf "| %-13s | %12s | %9s | %9s | %13s | %21s |", "shape", "durasum-cli", "wc -l", "cli / wc",
            "window / cli", "without start-up"
        if (base) printf " %9s | %10s |", "base / wc", "cli / base"
        if (exe) printf " %9s | %9s | %21s |", "exe / wc", "exe / cli", "without Wine start-up"
        printf "\n|---------------|--------------|-----------|-----------|---------------|-----------------------|"
        if (base) printf "-----------|------------|"
        if (exe) printf "-----------|-----------|-----------------------|"
        printf "\n"
        for (i = 1; i <= groups; i++) {
            s = order[i]
            if (s == "empty") continue
            w = net = ""
            if ((1, s, "window") in t) {
                w = sprintf("%.2f", ratio(s, "window", "cli"))
                net = sprintf("%.2f", ratio(s, "window", "cli", "window", "cli"))
            }
            printf "| %-13s | %10.3f s | %7.3f s | %8.2fx | %13s | %21s |", s, time_of(s, "cli"), time_of(s, "wc"),
                ratio(s, "cli", "wc"), w, net
            if (base) printf " %8.2fx | %9.3fx |", ratio(s, "base", "wc"), ratio(s, "cli", "base")
            if (exe) printf " %8.2fx | %8.2fx | %20.2fx |", ratio(s, "exe", "wc"), ratio(s, "exe", "cli"),
                ratio(s, "exe", "cli", "exe")
            printf "\n"
        }
        printf "start-up (empty file): durasum-cli %.3f s, window %.3f s", time_of("empty", "cli"),
            time_of("empty", "window")
        if (exe) printf ", durasum-cli.exe under Wine %.3f s", time_of("empty", "exe")
        printf "\n"
    }
EOF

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
