#!/bin/sh
# Times durasum-cli --list, the Windows build's under Wine against the Linux
# build's, on a mixed log of 64 MiB (about two million lines listed), into
# each kind of output: the null device (a character device, which the C
# run-time writes at once unless told otherwise), a file and a pipe. In
# rounds, as bench/wine-1gib.sh times them (bench/rounds.sh).
#
# usage: bench/wine-list.sh [BUILD_DIR [WINDOWS_BUILD_DIR [ROUNDS]]]
#   BUILD_DIR: a build with -DDURASUM_BENCHMARKS=ON (default build/release)
#   WINDOWS_BUILD_DIR: a build of the windows preset (default build/windows),
#     run in the Wine prefix of scripts/wine-prefix (or $WINEPREFIX)
#   ROUNDS: rounds (default 5)
# WINE_CPU is the processor (default the last).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/rounds.sh"
. "$here/wine_builds.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM
file=$dir/mixed-64mib.txt
"$bin/make_corpus" mixed 67108864 >"$file"
listed=$("$bin/durasum-cli" --list "$file" | wc -l)
# Wine takes the path as one on the current drive, the host's root. Run
# without a console, the Windows build writes what Linux writes.
[ "$(wine "$exe" --list "$file" | cksum)" = "$("$bin/durasum-cli" --list "$file" | cksum)" ] ||
    { echo "wine-list.sh: the two listings differ" >&2; exit 1; }

# hyperfine -N starts a command without a shell: each output is made by sh.
for output in null file pipe; do
    case $output in
    null) to='>/dev/null' ;;
    file) to=">$dir/listed.txt" ;;
    pipe) to='| cat >/dev/null' ;;
    esac
    command_of "$output" linux "sh -c '$bin/durasum-cli --list $file $to'"
    command_of "$output" wine "sh -c 'wine $exe --list $file $to'"
done
time_rounds "$rounds" "$cpu"

echo "--list of $listed lines from $(wc -c <"$file") bytes, median of $rounds rounds' times and ratios, processor $cpu:"
awk -F, -v base= -v rounds="$rounds" -f "$here/rounds.awk" -f /dev/stdin "$dir/times" <<'EOF'
    END {
        printf "| %-6s | %9s | %9s | %12s |\n", "output", "Linux", "Wine", "Wine / Linux"
        printf "|--------|-----------|-----------|--------------|\n"
        for (i = 1; i <= groups; i++) {
            o = order[i]
            printf "| %-6s | %7.3f s | %7.3f s | %11.2fx |\n", o, time_of(o, "linux"), time_of(o, "wine"),
                ratio(o, "wine", "linux")
        }
    }
EOF
