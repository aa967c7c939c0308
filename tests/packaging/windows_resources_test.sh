#!/usr/bin/env bash
# A Windows program carries the icon, its version information and its
# manifest as resources, as Explorer, a file's properties and the loader
# read them, and a PE header that lets it use 4 GB on 64-bit Windows, with
# the loader's protections, that imports only DLLs that Windows takes from
# its system folder whatever the search.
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

headers=$(i686-w64-mingw32-objdump -p "$program")
# Relocated anywhere, no code run from data, no compatibility shims of a
# terminal server's, and no structured exception handler called in it.
flags=$(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers")
for flag in DYNAMIC_BASE NX_COMPAT NO_SEH TERMINAL_SERVICE_AWARE; do
  grep -x $'\t*'"$flag" >/dev/null <<<"$flags" || fail "$program lacks $flag: $flags"
done
# NO_SEH holds only while no code puts a handler in the thread's chain,
# whose head is at fs:0: nothing in the program's code writes through fs.
handlers=$(i686-w64-mingw32-objdump -d --no-show-raw-insn -j .text "$program" | grep -E $'\t(mov|xchg)[lw]? [^,]+,%fs:')
[ -z "$handlers" ] || fail "$program installs exception handlers, which NO_SEH refuses: $handlers"

# Windows' known DLLs, which it loads from the system folder alone, and
# COMCTL32.DLL, which the manifest takes from the system's side-by-side
# store. Any other import, oleacc.dll or a run-time's DLL (libssp-0.dll,
# the stack protector's), would be looked for beside the program first.
known=" advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll shell32.dll user32.dll "
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
[ -n "$imports" ] || fail "no imports read from $program: $headers"
for dll in $imports; do
  [[ $known == *" $dll "* ]] || fail "$program imports $dll, which Windows may take from beside the program"
done
# The stack protector's guard and its failure are the program's own.
symbols=$(i686-w64-mingw32-nm "$program")
for symbol in ___stack_chk_guard ___stack_chk_fail; do
  grep -E " [BDT] $symbol\$" >/dev/null <<<"$symbols" || fail "$program has no $symbol of its own"
done
