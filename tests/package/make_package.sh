#!/bin/sh
# Builds the Debian package into OUT and unpacks it into OUT/root, as dpkg would install it.
# usage: make_package.sh CPACK CPACK_CONFIG OUT
set -eu
cpack=$1 config=$2 out=$3
rm -rf "$out"
"$cpack" --config "$config" -G DEB -B "$out"
set -- "$out"/*.deb
[ $# -eq 1 ] || { echo "expected one package in $out, found: $*" >&2; exit 1; }
dpkg-deb --info "$1"
dpkg-deb --contents "$1"
dpkg -x "$1" "$out/root"
