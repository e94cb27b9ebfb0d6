#!/bin/sh
# Prints the address of the Debian archive that this machine's apt configuration uses
# (sources.list or deb822 .sources alike, as apt itself reads them), or with --security
# that of its security archive. Nothing here names a mirror: a machine behind another
# mirror or a caching proxy is served by the one it is set up for.
# usage: debian-mirror.sh [--security]
set -eu
case "${1:-}" in
--security) pattern='(-security|/updates)$' what="security archive" ;;
"") pattern='^(bullseye|bookworm|trixie|forky|duke|sid|oldoldstable|oldstable|stable|testing|unstable)(-updates)?$' what="archive" ;;
*) echo "usage: $0 [--security]" >&2; exit 2 ;;
esac
uri=$(apt-get indextargets --no-release-info --format '$(TARGET_OF) $(RELEASE) $(REPO_URI)' 2>/dev/null |
    awk -v pattern="$pattern" '$1 == "deb" && $2 ~ pattern { print $3; exit }')
if [ -z "$uri" ]; then
    echo "debian-mirror: the apt configuration names no Debian $what (see /etc/apt/sources.list and /etc/apt/sources.list.d/)" >&2
    exit 1
fi
echo "${uri%/}"
