#!/usr/bin/env bash
# Writes the JPEG fuzzer's seed corpus: tiny pictures covering the decoder's paths
# (baseline, progressive, grey, restart markers, CMYK, odd sizes, a truncated stream).
# Needs ImageMagick. Usage: tests/fuzz/make_jpeg_seeds.sh [output dir]
set -euo pipefail
out=${1:-"$(dirname "$0")/corpus/jpeg_fuzzer"}
mkdir -p "$out"
picture() { convert -size "$1" gradient:red-blue -swirl 90 -strip "${@:2}"; }

picture 16x12 -quality 75 -sampling-factor 2x2 "$out/baseline_420.jpg"
picture 16x12 -interlace Plane "$out/progressive.jpg"
picture 16x12 -colorspace Gray "$out/grey.jpg"
picture 17x9 -sampling-factor 1x1 -define jpeg:restart-interval=1 "$out/restart_markers_444.jpg"
picture 8x8 -colorspace CMYK "$out/cmyk.jpg"
picture 33x5 -sampling-factor 2x1 -define jpeg:optimize-coding=true "$out/odd_size_422.jpg"
picture 1x1 "$out/one_pixel.jpg"
full="$out/baseline_420.jpg"
head -c $(($(stat -c %s "$full") / 2)) "$full" >"$out/truncated.jpg"
