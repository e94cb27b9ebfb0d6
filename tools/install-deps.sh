#!/bin/sh
# Installs the Debian packages of tools/packages.txt that are not installed yet.
# Does nothing when everything is present; uses sudo when not run as root. A package
# named with a foreign architecture (wine32:i386) has that architecture added first.
set -eu
list="$(dirname "$0")/packages.txt"
missing=""
for pkg in $(grep -v '^#' "$list"); do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing="$missing $pkg"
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
