#!/usr/bin/env bash
# Times the window's Calculate against durasum-cli on 1 GiB of dense log, on
# both systems in one run: the Linux build's window_calculate (Qt's offscreen
# platform) against its durasum-cli, and the Windows build's
# window_calculate.exe under Wine, on a virtual X display with a window
# manager, against its durasum-cli.exe. Two ways, both in rounds in which
# every command runs once, in turn, so that a change of load falls on all:
#   in one process: `window_calculate --rounds 4` times Calculate from the
#     press to the total on the screen against durasum-cli's own total of the
#     file in the same process, twice each a round as A B B A, each going
#     first once; no start-up counts; reported as the median of the rounds'
#     ratios, with the range its median falls in 95 times in 100; and the
#     same on an empty file, what a Calculate costs whatever the file;
#   as whole processes: each program on the file and on an empty file, whose
#     time is its start-up and end, taken off for "without start-up"; the
#     ratios are each round's, so that a round's load falls on both.
#
# usage: bench/window_calculate.sh [BUILD_DIR [WINDOWS_BUILD_DIR [ROUNDS]]]
#   BUILD_DIR: a Release build with -DDURASUM_BENCHMARKS=ON (default build/release)
#   WINDOWS_BUILD_DIR: a build of the windows preset (default build/windows),
#     run in the Wine prefix of scripts/wine-prefix (or $WINEPREFIX)
#   ROUNDS: rounds (default 5)
# WINDOW_BASE and WINDOW_BASE_WINDOWS, when set, are such builds of an
# earlier commit, with this window_calculate, timed the same way in the same
# rounds. WINDOW_RAW, when set, is a file that gets every round's times.
# WINDOW_CPU is the processor every timed command is held to (default the
# last one): on this shared virtual machine processors run at speeds that
# differ by up to half and change by the second, and a program left free
# runs the window's reading on one and durasum-cli's on another.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$(cd "${1:-build/release}" && pwd)/bin
windows=$(cd "${2:-build/windows}" && pwd)/bin
rounds=${3:-5}
cpu=${WINDOW_CPU:-$(($(nproc) - 1))}
builds=("linux new $linux" "windows new $windows")
[ -z "${WINDOW_BASE:-}" ] || builds+=("linux base $(cd "$WINDOW_BASE" && pwd)/bin")
[ -z "${WINDOW_BASE_WINDOWS:-}" ] || builds+=("windows base $(cd "$WINDOW_BASE_WINDOWS" && pwd)/bin")
for build in "${builds[@]}"; do
    read -r system _ bin <<<"$build"
    suffix=
    [ "$system" = linux ] || suffix=.exe
    for tool in durasum-cli window_calculate; do
        [ -f "$bin/$tool$suffix" ] || { echo "window_calculate.sh: $bin/$tool$suffix is missing" >&2; exit 1; }
    done
done
[ -x "$linux/make_corpus" ] || { echo "window_calculate.sh: $linux/make_corpus is missing" >&2; exit 1; }
[ -f "$windows/Durasum.exe" ] || { echo "window_calculate.sh: $windows/Durasum.exe is missing" >&2; exit 1; }

export LC_ALL=C QT_QPA_PLATFORM=offscreen WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$(cd "$windows/../../.." && pwd)/build/wine-prefix}"
. "$here/../scripts/wine_env.sh"
. "$here/../scripts/x_server.sh"
dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x_server
trap 'stop_x_server; rm -rf "$dir"' EXIT INT TERM
# Without one, Wine waits 2 s for each shown window to be withdrawn.
start_window_manager
wineserver -p60 >/dev/null 2>&1 || :  # or it already runs; it keeps no pipe of ours open

file=$dir/dense-1gib.txt
"$linux/make_corpus" dense 1073741824 >"$file"
: >"$dir/empty"
cat "$file" >/dev/null  # into the page cache

# The command that runs program $2 of the build in $1 on the file $3, with
# any options after it, on processor $cpu.
command_of() {
    read -r system _ bin <<<"$1"
    local program=$2 on=$3
    shift 3
    if [ "$system" = linux ]; then
        echo "taskset -c $cpu $bin/$program $* $on"
    else
        echo "taskset -c $cpu wine $bin/$program.exe $* '$(winepath -w "$on")'"
    fi
}

# Every window of a Wine session talks to the session's desktop process,
# which the first program to show one starts, with that program's processor,
# and which ends with the last such program. The program itself, open and
# free for the whole run, keeps one that takes no turns with the timed
# commands on theirs; a first window_calculate waits for it.
wine "$windows/Durasum.exe" >/dev/null 2>&1 &
desktop_keeper=$!
trap 'kill "$desktop_keeper" 2>/dev/null; stop_x_server; rm -rf "$dir"' EXIT INT TERM
wine "$windows/window_calculate.exe" "$(winepath -w "$dir/empty")" >/dev/null

set --
for build in "${builds[@]}"; do
    read -r system kind _ <<<"$build"
    for tool in durasum-cli window_calculate; do
        set -- "$@" -n "$system $kind $tool file" "$(command_of "$build" "$tool" "$file")" \
            -n "$system $kind $tool empty" "$(command_of "$build" "$tool" "$dir/empty")"
    done
done

for round in $(seq "$rounds"); do
    for build in "${builds[@]}"; do
        read -r system kind _ <<<"$build"
        for on in "$file" "$dir/empty"; do
            eval "$(command_of "$build" window_calculate "$on" --rounds 4)" | tr -d '\r' |
                sed -n "s/^round [0-9]*: /$system $kind /p" >>"$on.rounds"
        done
    done
    hyperfine -N --style none --runs 1 --export-csv "$dir/whole-$round.csv" "$@" >/dev/null
done
[ -z "${WINDOW_RAW:-}" ] || cat "$file.rounds" "$dir/empty.rounds" "$dir"/whole-*.csv >"$WINDOW_RAW"

# For both reports: add() keeps values under a key; ranked() gives the r-th
# smallest of them and median() their median. around(n) gives the rank r
# such that the median of n values drawn alike lies between the r-th
# smallest and the r-th largest 95 times in 100 whatever their spread (the
# binomial's tails), or 0 for fewer than six values.
medians='function add(key, value) { t[key, ++count[key]] = value }
    function ranked(key, r,   n, a, b, x, v) {
        n = count[key]
        for (a = 1; a <= n; a++) {
            v[a] = t[key, a]
            for (b = a; b > 1 && v[b - 1] > v[b]; b--) { x = v[b]; v[b] = v[b - 1]; v[b - 1] = x }
        }
        return v[r]
    }
    function median(key,   n) {
        n = count[key]
        return n % 2 ? ranked(key, (n + 1) / 2) : (ranked(key, n / 2) + ranked(key, n / 2 + 1)) / 2
    }
    function around(n,   k, tail, term) {
        term = 0.5 ^ n; tail = term
        for (k = 0; tail + term * (n - k) / (k + 1) <= 0.025; k++) { term *= (n - k) / (k + 1); tail += term }
        return tail <= 0.025 ? k + 1 : 0
    }'

echo "1 GiB of dense log, $rounds rounds, every command once a round in turn, each on processor $cpu;" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "in one process ($((4 * rounds)) rounds of two Calculates and two totals of durasum-cli's code, A B B A):"
# Lines: SYSTEM KIND calculate W s (cpu C s), cli W s (cpu C s), Rx. The CPU
# time is the whole process's, the window's thread with the reading's; where
# the processor is shared, it leaves out the time spent waiting for it.
awk "$medians"'
    {
        key = $1 " " $2; if (!(key in seen)) { seen[key] = 1; order[++k] = key }
        add(key " wall window", $4); add(key " wall cli", $10); add(key " wall ratio", $4 / $10)
        add(key " CPU window", $7); add(key " CPU cli", $13); add(key " CPU ratio", $13 > 0 ? $7 / $13 : 0)
    }
    function spread(c, low, high) { return sprintf("%.3fx - %.3fx", ranked(c, low), ranked(c, high)) }
    END {
        printf "| %-13s | %4s | %9s | %9s | %15s | %15s | %15s | %15s |\n", "build", "time", "Calculate",
            "cli total", "Calculate / cli", "its 95% range", "middle half", "all rounds"
        print "|---------------|------|-----------|-----------|-----------------|-----------------|" \
            "-----------------|-----------------|"
        for (i = 1; i <= k; i++) {
            for (m = 1; m <= 2; m++) {
                c = order[i] " " (m == 1 ? "wall" : "CPU"); r = c " ratio"; n = count[r]; a = around(n)
                q = int((n + 3) / 4)
                printf "| %-13s | %4s | %7.3f s | %7.3f s | %14.3fx | %15s | %15s | %15s |\n", order[i],
                    m == 1 ? "wall" : "CPU", median(c " window"), median(c " cli"), median(r),
                    a ? spread(r, a, n + 1 - a) : "-", spread(r, q, n + 1 - q), spread(r, 1, n)
            }
        }
    }' "$file.rounds"

echo
echo "an empty file in one process (medians of as many rounds):"
awk "$medians"'
    {
        key = $1 " " $2; if (!(key in seen)) { seen[key] = 1; order[++k] = key }
        add(key " window", $4 * 1000); add(key " cli", $10 * 1000)
    }
    END {
        printf "| %-13s | %10s | %10s |\n", "build", "Calculate", "cli total"
        print "|---------------|------------|------------|"
        for (i = 1; i <= k; i++) {
            c = order[i]
            printf "| %-13s | %7.3f ms | %7.3f ms |\n", c, median(c " window"), median(c " cli")
        }
    }' "$dir/empty.rounds"

echo
echo "as whole processes (medians of $rounds rounds; start-up = the same program on an empty file):"
# A round's CSV has one line a command: NAME (SYSTEM KIND PROGRAM FILE), and its time.
awk -F, "$medians"'
    FNR == 1 { rounds[++r] = FILENAME }
    FNR > 1 {
        split($1, n, " "); key = n[1] " " n[2]
        if (!(key in seen)) { seen[key] = 1; order[++k] = key }
        took[FILENAME, key " " n[3] " " n[4]] = $4
    }
    END {
        for (i = 1; i <= k; i++) {
            c = order[i]
            for (j = 1; j <= r; j++) {
                w = took[rounds[j], c " window_calculate file"]; cl = took[rounds[j], c " durasum-cli file"]
                we = took[rounds[j], c " window_calculate empty"]; ce = took[rounds[j], c " durasum-cli empty"]
                add(c " window", w); add(c " cli", cl); add(c " window start", we); add(c " cli start", ce)
                add(c " ratio", w / cl); add(c " net", (w - we) / (cl - ce))
            }
        }
        printf "| %-13s | %9s | %11s | %12s | %10s | %11s | %16s | %15s |\n", "build", "window", "durasum-cli",
            "window / cli", "its start", "cli start", "without start-up", "its rounds"
        print "|---------------|-----------|-------------|--------------|------------|-------------|" \
            "------------------|-----------------|"
        for (i = 1; i <= k; i++) {
            c = order[i]
            printf "| %-13s | %7.3f s | %9.3f s | %11.3fx | %8.3f s | %9.3f s | %15.3fx | %.3fx - %.3fx |\n", c,
                median(c " window"), median(c " cli"), median(c " ratio"), median(c " window start"),
                median(c " cli start"), median(c " net"), ranked(c " net", 1), ranked(c " net", r)
        }
    }' "$dir"/whole-*.csv
