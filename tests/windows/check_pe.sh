#!/bin/sh
# check_pe.sh EXE [MAX_BYTES]
# EXE is a 32-bit Windows GUI executable that imports only DLLs every Windows has: libgcc,
# libstdc++ and winpthread are linked in, not shipped beside it. With MAX_BYTES, it is
# also smaller than that.
set -eu
exe=$1
fail() { echo "check_pe: $exe: $*" >&2; exit 1; }

kind=$(file -b "$exe")
case "$kind" in
"PE32 executable (GUI) Intel 80386"*) ;;
*) fail "file says: $kind" ;;
esac

system_dlls="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll
ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll winmm.dll"
imports=$(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || fail "objdump lists no imported DLL"
for dll in $imports; do
    echo $system_dlls | tr ' ' '\n' | grep -qixF "$dll" ||
        fail "imports $dll, which is not a system DLL"
done
echo "imports:" $imports

if [ $# -ge 2 ]; then
    bytes=$(stat -c %s "$exe")
    [ "$bytes" -lt "$2" ] || fail "$bytes bytes, not under $2"
    echo "size: $bytes bytes"
fi
