#!/bin/sh
# Checks the installed hicolor icons against the 32 x 32 frame of the program's .ico:
# the 32 x 32 icon is that frame pixel for pixel, and every enlargement is nearest-neighbour
# (no colour that the frame lacks; whole-number enlargements are uniform blocks).
# usage: check_icons.sh ROOT ICO
set -eu
root=$1 ico=$2
id=$(basename "$(ls "$root"/usr/share/applications/*.desktop)" .desktop)
icons=$root/usr/share/icons/hicolor
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
# Prints the number of pixels in which two images differ (alpha included).
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
colours() { convert "$1" -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }' | sort; }

frame=$(identify -format '%p %w %h\n' "$ico" | awk '$2 == 32 && $3 == 32 { print $1; exit }')
[ -n "$frame" ] || { echo "FAIL: $ico has no 32 x 32 frame" >&2; exit 1; }
original=$icons/32x32/apps/$id.png
[ "$(differing "$ico[$frame]" "$original")" = 0 ] ||
    fail "$original is not the 32 x 32 frame of $ico"
colours "$original" >"$tmp/original.colours"

for size in 32 48 64 128 256; do
    png=$icons/${size}x$size/apps/$id.png
    [ -f "$png" ] || { fail "no $png"; continue; }
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x$size" ] ||
        fail "$png is $(identify -format '%m %wx%h' "$png"), not PNG ${size}x$size"
    colours "$png" | cmp -s - "$tmp/original.colours" ||
        fail "$png has other colours than the original: not nearest-neighbour"
    if [ $((size % 32)) -eq 0 ]; then
        convert "$png" -scale 32x32 "PNG32:$tmp/averaged.png"
        [ "$(differing "$original" "$tmp/averaged.png")" = 0 ] ||
            fail "$png averaged back to 32 x 32 is not the original: blocks are not uniform"
    fi
done
exit $status
