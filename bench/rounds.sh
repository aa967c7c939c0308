# Shell functions (sourced) that time groups of commands in rounds. Each
# round runs every command once, a group's commands one after another and
# in the opposite order the next round, held to one processor, so that a
# change of the processor's speed or of the load falls on a group alike and
# ratios can be taken within a round (bench/rounds.awk).
#
# A group's commands are kept in $dir/GROUP.commands, a line each: the group
# and kind (the command's name for hyperfine, "GROUP KIND"), a tab, then the
# command, which hyperfine splits into words itself; $dir/groups lists the
# groups in order.
tab=$(printf '\t')

# command_of GROUP KIND COMMAND: adds a command to a group.
command_of() {
    grep -qx "$1" "$dir/groups" 2>/dev/null || echo "$1" >>"$dir/groups"
    printf '%s %s\t%s\n' "$1" "$2" "$3" >>"$dir/$1.commands"
}

# time_rounds ROUNDS CPU: times every group in ROUNDS rounds, after one that
# warms up and is not kept, on processor CPU; writes $dir/times, a line a
# command a round: the round, the group and kind, the seconds.
time_rounds() {
    last_round=$1 processor=$2
    : >"$dir/times"
    round=0
    while [ "$round" -le "$last_round" ]; do
        while read -r group; do
            if [ $((round % 2)) = 0 ]; then cat "$dir/$group.commands"; else tac "$dir/$group.commands"; fi >"$dir/order"
            set --
            while IFS="$tab" read -r name command; do set -- "$@" -n "$name" "$command"; done <"$dir/order"
            taskset -c "$processor" hyperfine -N --style none --runs 1 --export-csv "$dir/round.csv" "$@" </dev/null >/dev/null
            [ "$round" = 0 ] || awk -F, -v r="$round" 'NR > 1 { print r "," $1 "," $2 }' "$dir/round.csv" >>"$dir/times"
        done <"$dir/groups"
        round=$((round + 1))
    done
}
