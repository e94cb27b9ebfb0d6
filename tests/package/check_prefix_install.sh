#!/bin/sh
# `cmake --install --prefix P` (make install PREFIX=P) puts the same files under P as the
# package puts under /usr: no install rule may write to a fixed path.
# usage: check_prefix_install.sh BUILD ROOT
set -eu
build=$1 root=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" --strip >/dev/null
(cd "$root/usr" && find . -type f | sort) >"$tmp/packaged"
(cd "$tmp/prefix" && find . -type f | sort) >"$tmp/installed"
diff "$tmp/packaged" "$tmp/installed"
