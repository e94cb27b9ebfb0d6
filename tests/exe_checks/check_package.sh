#!/bin/sh
# check_package.sh BUILD_DIR ZIP EXE
# Builds the Windows zip (make package-windows) and checks that it holds exactly
# kelmarus.exe, the same bytes as EXE, and a README.txt with Windows line ends.
set -eu
build=$1 zip=$2 exe=$3
fail() { echo "check_package: $zip: $*" >&2; exit 1; }
cmake --build "$build" --target package_windows >/dev/null
listing=$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')
[ "$listing" = "README.txt kelmarus.exe " ] || fail "holds: $listing"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
cmp -s "$unpacked/kelmarus.exe" "$exe" || fail "kelmarus.exe differs from $exe"
grep -q "kelmarus.exe" "$unpacked/README.txt" || fail "README.txt does not say how to start kelmarus.exe"
[ "$(grep -c "$(printf '\r')\$" "$unpacked/README.txt")" -eq "$(wc -l <"$unpacked/README.txt")" ] ||
    fail "README.txt has lines without Windows line ends"
echo "kelmarus.exe and README.txt"
