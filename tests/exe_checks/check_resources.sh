#!/bin/sh
# check_resources.sh EXE VERSION
# EXE carries the icon as resource MAINICON and a version resource naming VERSION, read
# back from the file with windres.
set -eu
exe=$1 version=$2
fail() { echo "check_resources: $exe: $*" >&2; exit 1; }
script=$(i686-w64-mingw32-windres -i "$exe" -O rc)
echo "$script" | grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON' || fail "no icon resource MAINICON"
echo "$script" | grep -q 'VERSIONINFO' || fail "no version resource"
echo "$script" | grep -q "\"FileVersion\", \"$version\"" || fail "the version resource does not name $version"
echo "$script" | grep -q '"OriginalFilename", "kelmarus.exe"' || fail "no original file name kelmarus.exe"
echo "MAINICON and version $version found"
