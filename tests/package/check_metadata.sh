#!/bin/sh
# Checks the desktop entry, AppStream metainfo and manual page as installed under ROOT:
# each passes its validator, and they agree with each other, the program, the icon and the
# packaged version.
# usage: check_metadata.sh ROOT
set -eu
root=$1
share=$root/usr/share
desktop=$(ls "$share"/applications/*.desktop)
id=$(basename "$desktop" .desktop)
metainfo=$share/metainfo/$id.metainfo.xml
manpage=$share/man/man1/kelmarus.1.gz
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
key() { sed -n "s/^$1=//p" "$desktop"; }

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
# The program has no homepage to name. appstream 1.0 warns of that (url-homepage-missing),
# which fails a validation; 0.16 knows no such tag and refuses to hear of it.
homepage=--override=url-homepage-missing=info
appstreamcli validate --no-net "$homepage" "$metainfo" 2>&1 | grep -q "is not recognized" && homepage=
appstreamcli validate --no-net $homepage "$metainfo" || fail "appstreamcli rejects $metainfo"
# validate-tree also checks that the metainfo's file name, id and launchable desktop entry agree.
appstreamcli validate-tree --no-net $homepage "$root" || fail "appstreamcli rejects the installed tree"

[ -x "$root/usr/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not an installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon) differs from the application id $id"
[ -n "$(key 'Name\[ru\]')" ] && [ -n "$(key 'Comment\[ru\]')" ] || fail "no Russian Name or Comment"

# The newest release in the metainfo and the newest changelog entry are the packaged version.
version=$(dpkg-deb -f "$root"/../*.deb Version)
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "metainfo release $release, package version $version"
logged=$(zcat "$share/doc/kelmarus/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || fail "changelog entry $logged, package version $version"

# man renders the page without a single warning, and the NAME line is what whatis shows.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $manpage: $warnings"
lexgrog "$manpage" | grep -q '"kelmarus - .' || fail "lexgrog finds no NAME line in $manpage"

# The page documents the command line: its sections, and every long option that the
# installed program's --help names. The program answers these without a display.
program=$root/usr/bin/kelmarus
# GROFF_NO_SGR: groff 1.23 marks bold with SGR escapes, which col -b keeps; with it, groff
# overstrikes as 1.22 does, which col -b takes out.
page=$(LC_ALL=C.UTF-8 GROFF_NO_SGR=1 MANWIDTH=80 man -E UTF-8 -l -Tutf8 "$manpage" 2>/dev/null | col -b)
for section in SYNOPSIS OPTIONS 'EXIT STATUS' EXAMPLES; do
    printf '%s\n' "$page" | grep -qx "$section" || fail "$manpage has no $section section"
done
options=$(env -u DISPLAY "$program" --help | grep -o -- '--[a-z]*' | sort -u)
[ -n "$options" ] || fail "$program --help names no long option"
for option in $options; do
    printf '%s\n' "$page" | grep -q -- "$option" || fail "$manpage does not name $option"
done
[ "$(env -u DISPLAY "$program" --version)" = "kelmarus $version" ] ||
    fail "$program --version says '$(env -u DISPLAY "$program" --version)', not kelmarus $version"
exit $status
