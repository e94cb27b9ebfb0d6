#!/bin/sh
# Checks the installed hicolor icons against the program's .ico: the 16, 32 and 48 pixel
# icons are its images of those sizes pixel for pixel; every larger one is a whole-number
# nearest-neighbour enlargement of the largest of them that divides its size (no colour
# that image lacks, and uniform blocks); the scalable SVG renders to the same picture.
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
# The colour of one pixel as #RRGGBBAA.
pixel() { convert "$1" -alpha on -depth 8 -format "%[hex:p{$2,$3}]" info:; }
# The .ico's image of SIZE x SIZE pixels as a PNG in $tmp.
drawing() {
    frame=$(identify -format '%p %w %h\n' "$ico" | awk -v s="$1" '$2 == s && $3 == s { print $1; exit }')
    [ -n "$frame" ] || { echo "FAIL: $ico has no $1 x $1 image" >&2; exit 1; }
    convert "$ico[$frame]" "PNG32:$tmp/drawn$1.png"
}

for size in 16 32 48; do
    drawing $size
    png=$icons/${size}x$size/apps/$id.png
    [ -f "$png" ] || { fail "no $png"; continue; }
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x$size" ] ||
        fail "$png is $(identify -format '%m %wx%h' "$png"), not PNG ${size}x$size"
    [ "$(differing "$tmp/drawn$size.png" "$png")" = 0 ] ||
        fail "$png is not the $size x $size image of $ico"
done

for size in 64 96 128 256; do
    png=$icons/${size}x$size/apps/$id.png
    [ -f "$png" ] || { fail "no $png"; continue; }
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x$size" ] ||
        fail "$png is $(identify -format '%m %wx%h' "$png"), not PNG ${size}x$size"
    for drawn in 48 32 16; do [ $((size % drawn)) -eq 0 ] && break; done
    colours "$png" | cmp -s - "$(colours "$tmp/drawn$drawn.png" >"$tmp/c"; echo "$tmp/c")" ||
        fail "$png has other colours than the $drawn x $drawn image: not nearest-neighbour"
    convert "$png" -scale ${drawn}x$drawn "PNG32:$tmp/averaged.png"
    [ "$(differing "$tmp/drawn$drawn.png" "$tmp/averaged.png")" = 0 ] ||
        fail "$png averaged back to $drawn x $drawn is not that image: not its enlargement"
done

# The SVG, rendered at 48 x 48, shows what the 48 x 48 drawing shows: transparent corners,
# the red heart and the yellow zig-zag at the same places, and the same shape: opaque and
# transparent differ in at most a tenth of the pixels (the anti-aliased rim, the
# drawing's shadow beside the zig-zag).
svg=$icons/scalable/apps/$id.svg
if [ ! -f "$svg" ]; then
    fail "no $svg"
# rsvg-convert, as desktops render icons with librsvg; ImageMagick's own SVG reader (Debian
# 12) and its delegate to rsvg-convert (Debian 13) size a picture differently.
elif ! rsvg-convert -w 48 -h 48 -o "$tmp/svg.png" "$svg"; then
    fail "$svg does not render"
else
    [ "$(identify -format '%wx%h' "$tmp/svg.png")" = 48x48 ] ||
        fail "$svg renders at $(identify -format '%wx%h' "$tmp/svg.png"), not 48x48"
    # x y colour: the corners, both lobes, the heart below the zig-zag, the zig-zag out of
    # the heart at both ends and where it crosses the heart.
    while read -r x y colour; do
        for picture in "$tmp/drawn48.png" "$tmp/svg.png"; do
            got=$(pixel "$picture" "$x" "$y")
            case $colour in
            none) [ "${got#??????}" = 00 ] ;;  # alpha 0
            *) [ "$got" = "$colour" ] ;;
            esac || fail "$(basename "$picture") at $x,$y is #$got, not $colour"
        done
    done <<EOT
0 0 none
47 0 none
47 47 none
12 12 FF0000FF
33 20 FF0000FF
28 34 FF0000FF
6 37 FFFF00FF
38 1 FFFF00FF
19 22 FFFF00FF
EOT
    convert "$tmp/svg.png" -alpha extract -threshold 50% "$tmp/svg-alpha.png"
    convert "$tmp/drawn48.png" -alpha extract -threshold 50% "$tmp/drawn-alpha.png"
    apart=$(differing "$tmp/svg-alpha.png" "$tmp/drawn-alpha.png")
    [ "$apart" -le 230 ] || fail "$svg and the 48 x 48 drawing differ in shape in $apart pixels"
fi
exit $status
