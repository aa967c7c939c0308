#!/usr/bin/env bash
# A Windows program carries the icon, its version information and its
# manifest as resources, as Explorer, a file's properties and the loader
# read them, and a PE header that lets it use 4 GB on 64-bit Windows.
#   windows_resources_test.sh PROGRAM.exe VERSION DESCRIPTION COPYRIGHT
set -uo pipefail
program=$1 version=$2 description=$3 copyright=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "$copyright" ] || fail "no copyright line was given"
listed=$(wrestool -l "$program") || fail "wrestool cannot read $program"
grep 'type=group_icon' >/dev/null <<<"$listed" || fail "no icon in $program: $listed"
# Every size drawn for it, the largest for Explorer's big views.
[ "$(grep -c 'type=icon ' <<<"$listed")" -eq 6 ] || fail "not the icon's six sizes: $listed"
strings=$(wrestool -x --raw --type=16 "$program" | strings -el)
for want in "$version" "$description" "$(basename "$program")" LegalCopyright "$copyright"; do
  grep -Fx -- "$want" >/dev/null <<<"$strings" || fail "the version information lacks '$want': $strings"
done

# The manifest the loader reads (resource 1 of type 24): well-formed, run
# as the user who starts it, and aware of long paths.
manifest=$(wrestool -x --raw --type=24 --name=1 "$program")
[ -n "$manifest" ] || fail "no manifest in $program: $listed"
python3 - "$manifest" <<'EOP' || fail "the manifest: $manifest"
import sys, xml.etree.ElementTree as ET
root = ET.fromstring(sys.argv[1].encode())
v3 = '{urn:schemas-microsoft-com:asm.v3}'
levels = [e.get('level') for e in root.iter(v3 + 'requestedExecutionLevel')]
long_paths = [e.text for e in root.iter('{http://schemas.microsoft.com/SMI/2016/WindowsSettings}longPathAware')]
if levels != ['asInvoker'] or long_paths != ['true']:
    sys.exit(f'execution level {levels}, longPathAware {long_paths}')
EOP

i686-w64-mingw32-objdump -p "$program" | grep -x $'\tlarge address aware' >/dev/null ||
  fail "$program is not large address aware: $(i686-w64-mingw32-objdump -p "$program" | sed -n '/^Characteristics/,/^$/p')"
