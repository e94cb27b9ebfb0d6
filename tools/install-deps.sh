#!/bin/sh
# Installs the Debian packages of the named lists that are not installed yet:
#   tools/install-deps.sh program        what building and running the program needs
#   tools/install-deps.sh program test   that and what the tests, packaging and the Windows
#                                        build add
#   tools/install-deps.sh ci             what CI needs outside its clean roots
# (tools/packages-NAME.txt)
# Does nothing when everything is present; uses sudo when not run as root. A package
# named with a foreign architecture (wine32:i386) has that architecture added first.
set -eu
dir=$(dirname "$0")
[ $# -gt 0 ] || set -- program
missing=""
for name in "$@"; do
    list=$dir/packages-$name.txt
    [ -f "$list" ] || { echo "install-deps: no package list $list" >&2; exit 2; }
    for pkg in $(grep -v '^#' "$list"); do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing="$missing $pkg"
    done
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
for arch in $(echo "$missing" | tr ' ' '\n' | sed -n 's/^[^:]*://p' | sort -u); do
    dpkg --print-foreign-architectures | grep -qx "$arch" || $sudo dpkg --add-architecture "$arch"
done
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing </dev/null
