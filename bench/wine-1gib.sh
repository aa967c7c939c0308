#!/bin/sh
# Times the Windows build's durasum-cli.exe under Wine against the Linux
# build's durasum-cli on a 1 GiB dense duration log (long enough that Wine's
# start-up counts for little), with each scanner variant forced in turn on
# both, on a warm page cache, in rounds (bench/rounds.sh): a variant's
# commands one after another, held to one processor, the ratios taken within
# each round and given as the median of the rounds'.
#
# usage: bench/wine-1gib.sh [BUILD_DIR [WINDOWS_BUILD_DIR [ROUNDS]]]
#   BUILD_DIR: a Release build with -DDURASUM_BENCHMARKS=ON (default build/release)
#   WINDOWS_BUILD_DIR: a build of the windows preset (default build/windows),
#     run in the Wine prefix of scripts/wine-prefix (or $WINEPREFIX)
#   ROUNDS: rounds (default 5)
# WINE_BASE, when set, is another Windows build (of an earlier commit, say)
# whose durasum-cli.exe is timed the same way in the same rounds: the table
# then gives its time too and this build's ratio to it. WINE_CPU is the
# processor (default the last).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/rounds.sh"
. "$here/wine_builds.sh"
base=
if [ -n "${WINE_BASE:-}" ]; then
    base=$(cd "$WINE_BASE" && pwd)/bin/durasum-cli.exe
    [ -f "$base" ] || { echo "wine-1gib.sh: $base is missing" >&2; exit 1; }
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM
file=$dir/dense-1gib.txt
"$bin/make_corpus" dense 1073741824 >"$file"
name=$(winepath -w "$file")
cat "$file" >/dev/null  # into the page cache

for variant in avx2 sse2 portable; do
    linux=$("$bin/durasum-cli" "$file")
    windows_total=$(DURASUM_SCANNER=$variant wine "$exe" "$name" | tr -d '\r')
    [ "$windows_total" = "$linux" ] || { echo "wine-1gib.sh: $variant: $windows_total, Linux $linux" >&2; exit 1; }
    command_of "$variant" linux "env DURASUM_SCANNER=$variant $bin/durasum-cli $file"
    command_of "$variant" wine "env DURASUM_SCANNER=$variant wine $exe '$name'"
    [ -z "$base" ] || command_of "$variant" base "env DURASUM_SCANNER=$variant wine $base '$name'"
done
time_rounds "$rounds" "$cpu"

echo "on $(wc -c <"$file") bytes, median of $rounds rounds' times and ratios, processor $cpu:"
awk -F, -v base="$base" -v rounds="$rounds" -f "$here/rounds.awk" -f /dev/stdin "$dir/times" <<'EOF'
    END {
        printf "| %-8s | %9s | %9s | %12s |", "variant", "Linux", "Wine", "Wine / Linux"
        if (base != "") printf " %9s | %12s | %11s |", "base Wine", "base / Linux", "Wine / base"
        printf "\n|----------|-----------|-----------|--------------|"
        if (base != "") printf "-----------|--------------|-------------|"
        printf "\n"
        for (i = 1; i <= groups; i++) {
            v = order[i]
            printf "| %-8s | %7.3f s | %7.3f s | %11.2fx |", v, time_of(v, "linux"), time_of(v, "wine"),
                ratio(v, "wine", "linux")
            if (base != "") printf " %7.3f s | %11.2fx | %10.2fx |", time_of(v, "base"), ratio(v, "base", "linux"),
                ratio(v, "wine", "base")
            printf "\n"
        }
    }
EOF
