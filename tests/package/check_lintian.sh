#!/bin/sh
# lintian on the package in OUT, informational tags included; every tag is shown. Fails on
# an error, and with --hardened, when the program was built with Debian's hardening flags
# (cmake/Hardening.cmake), on any hardening tag: it means that one of them was lost. The
# tags that stay are overridden with their reasons in dist/kelmarus.lintian-overrides.
# usage: check_lintian.sh OUT [--hardened]
set -eu
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
status=0
lintian --display-info --fail-on error --tag-display-limit 0 "$1"/*.deb >"$tmp" || status=$?
cat "$tmp"
if [ "${2-}" = --hardened ] && grep -q '^.: [^ ]*: hardening-' "$tmp"; then
    echo "FAIL: lintian finds a hardening flag missing" >&2
    status=1
fi
exit $status
