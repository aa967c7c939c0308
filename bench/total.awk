# The durasum rules as far as awk goes: leading blanks, the seven-character
# check, then hours:minutes:seconds of at most two digits each, without the
# blanks or signs inside fields, 1022-byte pieces, NULs or byte order marks.
{
    sub(/^[ \t\v\f\r]+/, "")
    if ($0 !~ /^[0-9:][0-9:][0-9:][0-9:][0-9:][0-9:][0-9:]/) next
    if (!match($0, /^[0-9]+:[0-9][0-9]?:[0-9]/)) next
    split(substr($0, 1, RLENGTH + 1), f, ":")
    total += f[1] * 3600 + f[2] * 60 + substr(f[3], 1, 2)
}
END { printf "%d:%02d:%02d\n", int(total / 3600), int(total % 3600 / 60), total % 60 }
