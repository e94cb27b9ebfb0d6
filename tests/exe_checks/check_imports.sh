#!/bin/sh
# check_imports.sh EXE WINNT
# Every function EXE imports from the system's DLLs is one that Windows WINNT (0x0501: XP)
# has: a file naming them all is compiled with _WIN32_WINNT=WINNT, for which mingw-w64's
# headers declare only that version's functions. This also sees what static libraries
# (winpthread, libstdc++) bring in, not only the program's own calls. msvcrt.dll's names
# are the C runtime's own, which no system header declares; they are listed.
set -eu
exe=$1 winnt=$2
fail() { echo "check_imports: $exe: $*" >&2; exit 1; }
# objdump lists each DLL as "DLL Name: X", then a line for each function that starts with
# its address and ends with its name: "vma hint name" (binutils 2.40) or "vma <none> hint
# name" (2.44, with an ordinal column).
imports=$(i686-w64-mingw32-objdump -p "$exe" | awk '
    /^[[:space:]]*DLL Name:/ { dll = tolower($3); next }
    dll != "" && $1 ~ /^[0-9a-f]+$/ && $NF ~ /^[A-Za-z_][A-Za-z_0-9]*$/ { print dll, $NF }
    /^$/ { dll = "" }')
[ -n "$imports" ] || fail "objdump lists no imported function"
system=$(echo "$imports" | grep -v '^msvcrt\.dll ' | cut -d' ' -f2 | sort -u)
[ -n "$system" ] || fail "no function imported from a system DLL beside msvcrt.dll"
source=$(mktemp --suffix=.cpp)
trap 'rm -f "$source"' EXIT
{
    for header in windows.h commctrl.h commdlg.h imm.h mmsystem.h ole2.h shellapi.h shlwapi.h uxtheme.h; do
        echo "#include <$header>"
    done
    echo "void Imported() {"
    for function in $system; do echo "    (void)&$function;"; done
    echo "}"
} >"$source"
errors=$(i686-w64-mingw32-g++-posix -fsyntax-only -DUNICODE -D_WIN32_WINNT="$winnt" -DWINVER="$winnt" \
    "$source" 2>&1) ||
    fail "imports what Windows $winnt lacks: $(echo "$errors" | sed -n "s/.*error: .\([A-Za-z_0-9]*\). was not declared.*/\1/p" | sort -u | tr '\n' ' ')"
echo "$(echo "$system" | wc -l) functions of the system's DLLs, all in Windows $winnt"
echo "msvcrt.dll:" $(echo "$imports" | sed -n 's/^msvcrt\.dll //p')
