# shellcheck shell=sh
# What the benchmarks of the Windows build under Wine share. Sourced after
# rounds.sh, with the script's own arguments: BUILD_DIR, WINDOWS_BUILD_DIR
# and ROUNDS as their usage gives them. Sets bin, windows, rounds, cpu
# (WINE_CPU, default the last processor) and exe, stops with a line when a
# program is missing, and starts the Wine server of the prefix, so that its
# start counts in no timed command.
bin=$(cd "${1:-build/release}" && pwd)/bin
windows=$(cd "${2:-build/windows}" && pwd)
rounds=${3:-5}
cpu=${WINE_CPU:-$(($(nproc) - 1))}
exe=$windows/bin/durasum-cli.exe
for tool in "$bin/durasum-cli" "$bin/make_corpus" "$exe"; do
    [ -f "$tool" ] || { echo "$(basename "$0"): $tool is missing" >&2; exit 1; }
done
export LC_ALL=C WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$(cd "$windows/../.." && pwd)/build/wine-prefix}"
wineserver -p 60 >/dev/null 2>&1 || :  # or it already runs; it keeps no pipe of ours open
