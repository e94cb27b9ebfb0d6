#!/bin/sh
# Fails when lintian reports an error about the package in OUT; warnings are shown only.
# usage: check_lintian.sh OUT
set -eu
lintian --fail-on error --tag-display-limit 0 "$1"/*.deb
