#!/bin/sh
# check_resources.sh EXE VERSION LICENSE
# EXE carries the icon as resource MAINICON, a group of 16-colour images of 16, 32 and 48
# pixels, the manifest (resource 1 of RT_MANIFEST) declaring per-monitor awareness of the
# desktop's scale (version 2, then 1, "true/pm" for the systems before) and the systems
# from Vista to 10 and 11 as supported, and a version resource naming VERSION, the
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
manifest=$(printf '%s\n' "$script" | sed -n '/^1 24 /,/^END/p')
[ -n "$manifest" ] || fail "no manifest (resource 1 of type 24)"
echo "$manifest" | grep -q '>PerMonitorV2, PerMonitor<' || fail "the manifest declares no per-monitor awareness"
echo "$manifest" | grep -q '>true/pm<' || fail "the manifest has no dpiAware fallback true/pm"
for os in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
    4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
    8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    echo "$manifest" | grep -q "supportedOS Id=\"\"{$os}\"\"" || fail "the manifest does not name the system $os"
done
echo "$script" | grep -q 'VERSIONINFO' || fail "no version resource"
echo "$script" | grep -q "\"FileVersion\", \"$version\"" || fail "the version resource does not name $version"
echo "$script" | grep -q '"OriginalFilename", "kelmarus.exe"' || fail "no original file name kelmarus.exe"
echo "$script" | grep -aqF '"FileDescription", "KELMARUS"' ||
    fail "the file description is not the name KELMARUS: $(echo "$script" | grep -a FileDescription)"
copyright=$(grep -m 1 '^Copyright ' "$license")
echo "$script" | grep -aqF "\"LegalCopyright\", \"$copyright\"" ||
    fail "the copyright is not '$copyright': $(echo "$script" | grep -a LegalCopyright)"
echo "MAINICON, the per-monitor manifest, version $version, KELMARUS and '$copyright' found"
