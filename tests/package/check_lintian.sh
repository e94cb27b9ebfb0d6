#!/bin/sh
# lintian on the package in OUT, informational tags included; every tag is shown. Fails on
# an error, and on any hardening tag: the program is built with Debian's hardening flags
# (cmake/Hardening.cmake), so such a tag means that one of them was lost. The tags that
# stay are overridden with their reasons in dist/kelmarus.lintian-overrides.
# usage: check_lintian.sh OUT
set -eu
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
status=0
lintian --display-info --fail-on error --tag-display-limit 0 "$1"/*.deb >"$tmp" || status=$?
cat "$tmp"
if grep -q '^.: [^ ]*: hardening-' "$tmp"; then
    echo "FAIL: lintian finds a hardening flag missing" >&2
    status=1
fi
exit $status
