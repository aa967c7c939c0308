# Functions for the times of bench/rounds.sh (awk -F, -v rounds=N -f this
# -f the program): the rows fill t[round, group, kind], and a ratio is taken
# within each round, then the median over the rounds.
{ split($2, n, " "); t[$1, n[1], n[2]] = $3; if (!(n[1] in seen)) { seen[n[1]] = 1; order[++groups] = n[1] } }

function median(list,    n, i, j, v, a) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { v = a[i]; for (j = i - 1; j > 0 && a[j] > v; j--) a[j + 1] = a[j]; a[j + 1] = v }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}

# The median over the rounds of the times of a against those of b in group
# g; with c or d, less the times of kinds c and d in the group "empty".
function ratio(g, a, b, c, d,    r, list) {
    for (r = 1; r <= rounds; r++)
        list = list " " ((t[r, g, a] - (c ? t[r, "empty", c] : 0)) / (t[r, g, b] - (d ? t[r, "empty", d] : 0)))
    return median(list)
}

function time_of(g, a,    r, list) {
    for (r = 1; r <= rounds; r++) list = list " " t[r, g, a]
    return median(list)
}
