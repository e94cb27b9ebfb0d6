#!/bin/sh
# check_pe.sh EXE WINNT [MAX_BYTES [DLLS]]
# EXE is a 32-bit Windows GUI executable that imports only DLLs every Windows has: libgcc,
# libstdc++ and winpthread are linked in, not shipped beside it. Its header names Windows
# WINNT (0x0501: 5.1, XP) as the oldest system and subsystem. With MAX_BYTES, it is also
# smaller than that; with DLLS (names separated by blanks), it imports those and no others,
# as each DLL loaded costs its start-up time.
set -eu
exe=$1 winnt=$2
shift 2
fail() { echo "check_pe: $exe: $*" >&2; exit 1; }

# The PE header as objdump reads it, not file's wording of it, which changes between
# versions. An executable (not a DLL) of format PE32 for i386 and the Windows GUI subsystem.
description=$(i686-w64-mingw32-objdump -f "$exe" 2>&1) || fail "objdump cannot read it: $description"
echo "$description" | grep -q '^architecture: i386,' ||
    fail "not for i386: $(echo "$description" | grep '^architecture:')"
headers=$(i686-w64-mingw32-objdump -p "$exe")
# One field of the header, as objdump lays it out: the name, tabs, the value.
field() { echo "$headers" | sed -n "s/^$1[[:space:]]\{1,\}//p"; }
flags=$(echo "$headers" | sed -n '/^Characteristics/,/^$/p')
echo "$flags" | grep -qx '[[:space:]]*executable' || fail "not an executable"
if echo "$flags" | grep -qx '[[:space:]]*DLL'; then fail "a DLL, not an executable"; fi
case "$(field Magic)" in
*"(PE32)") ;;
*) fail "magic $(field Magic), not PE32" ;;
esac
case "$(field Subsystem)" in
*"(Windows GUI)") ;;
*) fail "subsystem $(field Subsystem), not Windows GUI" ;;
esac
echo "PE32 executable for i386, subsystem Windows GUI"
version="$((winnt >> 8)).$((winnt & 255))"
for part in OSystem Subsystem; do
    said="$(field Major${part}Version).$(field Minor${part}Version)"
    [ "$said" = "$version" ] || fail "${part}Version $said, not $version"
done
echo "oldest system and subsystem: $version"

system_dlls="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll
ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll winmm.dll"
imports=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || fail "objdump lists no imported DLL"
for dll in $imports; do
    echo $system_dlls | tr ' ' '\n' | grep -qixF "$dll" ||
        fail "imports $dll, which is not a system DLL"
done
echo "imports:" $imports

if [ $# -ge 1 ]; then
    bytes=$(stat -c %s "$exe")
    [ "$bytes" -lt "$1" ] || fail "$bytes bytes, not under $1"
    echo "size: $bytes bytes"
fi

# The same names in one case, sorted, one to a line.
dll_set() { echo $1 | tr ' ' '\n' | tr '[:upper:]' '[:lower:]' | sort -u; }
if [ $# -ge 2 ]; then
    [ "$(dll_set "$imports")" = "$(dll_set "$2")" ] ||
        fail "imports" $imports", not exactly $2"
fi
