#!/bin/sh
# check_package.sh BUILD_DIR ZIP EXE
# Builds the Windows zip (make package-windows) and checks that it holds exactly
# kelmarus.exe, the same bytes as EXE, and README.txt, LICENSE.txt and THIRD-PARTY.txt
# with Windows line ends: the licence the program's own, the notices those of the
# libraries linked in.
set -eu
build=$1 zip=$2 exe=$3
fail() { echo "check_package: $zip: $*" >&2; exit 1; }
cmake --build "$build" --target package_windows >/dev/null
listing=$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt README.txt THIRD-PARTY.txt kelmarus.exe " ] || fail "holds: $listing"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
cmp -s "$unpacked/kelmarus.exe" "$exe" || fail "kelmarus.exe differs from $exe"
# What a Windows user needs from README.txt: how to start the program, on which Windows,
# past SmartScreen's warning about an unsigned program, and what may be typed.
for said in "double-click kelmarus.exe" "Windows XP with Service Pack 3 and every later version" \
    "Windows protected your PC" "More info" "Run anyway" "Unblock" \
    "never checked as real dates" "must have a partner"; do
    grep -qF "$said" "$unpacked/README.txt" || fail "README.txt does not say '$said'"
done
for text in README.txt LICENSE.txt THIRD-PARTY.txt; do
    [ "$(grep -c "$(printf '\r')\$" "$unpacked/$text")" -eq "$(wc -l <"$unpacked/$text")" ] ||
        fail "$text has lines without Windows line ends"
done
# The licence is the project's, line for line; the notices name what their terms ask.
tr -d '\r' <"$unpacked/LICENSE.txt" | cmp -s - "$(dirname "$0")/../../LICENSE" ||
    fail "LICENSE.txt is not the project's LICENSE"
for notice in "based in part on the work of the Independent JPEG Group" \
    "The Modified (3-clause) BSD License" "LEGAL ISSUES" \
    "Files: mingw-w64-libraries/winpthreads/*" "License: ZPL-2.1" "License: expat"; do
    grep -qF "$notice" "$unpacked/THIRD-PARTY.txt" || fail "THIRD-PARTY.txt lacks '$notice'"
done
echo "kelmarus.exe, README.txt, LICENSE.txt and THIRD-PARTY.txt"
