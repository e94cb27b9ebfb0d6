#!/bin/sh
# check_resources.sh EXE VERSION LICENSE
# EXE carries the icon as resource MAINICON, a group of 16-colour images of 16, 32 and 48
# pixels, and a version resource naming VERSION, the
# program by the name Task Manager shows (FileDescription, KELMARUS as the window's
# caption), and the copyright of LICENSE's holder line; read back with windres.
set -eu
exe=$1 version=$2 license=$3
fail() { echo "check_resources: $exe: $*" >&2; exit 1; }
script=$(i686-w64-mingw32-windres -i "$exe" -O rc)
echo "$script" | grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON' || fail "no icon resource MAINICON"
# The group's entries as "width height colours bits"; windres writes the first three bytes
# as octal escapes (which echo would turn into bytes).
icons=$(printf '%s\n' "$script" | sed -n '/^"MAINICON" 14 /,/^END/s/^ *"\\\([0-7]*\)\\\([0-7]*\)\\\([0-7]*\)\\[0-7]*", *1, *\([0-9]*\),.*/\1 \2 \3 \4/p' |
    while read -r width height colours bits; do echo "$((0$width)) $((0$height)) $((0$colours)) $bits"; done)
[ "$icons" = "16 16 16 4
32 32 16 4
48 48 16 4" ] || fail "MAINICON holds $(echo $icons), not 16, 32 and 48 pixel images in 16 colours"
echo "$script" | grep -q 'VERSIONINFO' || fail "no version resource"
echo "$script" | grep -q "\"FileVersion\", \"$version\"" || fail "the version resource does not name $version"
echo "$script" | grep -q '"OriginalFilename", "kelmarus.exe"' || fail "no original file name kelmarus.exe"
echo "$script" | grep -aqF '"FileDescription", "KELMARUS"' ||
    fail "the file description is not the name KELMARUS: $(echo "$script" | grep -a FileDescription)"
copyright=$(grep -m 1 '^Copyright ' "$license")
echo "$script" | grep -aqF "\"LegalCopyright\", \"$copyright\"" ||
    fail "the copyright is not '$copyright': $(echo "$script" | grep -a LegalCopyright)"
echo "MAINICON, version $version, KELMARUS and '$copyright' found"
