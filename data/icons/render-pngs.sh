#!/usr/bin/env bash
# Renders the icon (bg.magazin.magazin.svg) at the sizes the icon theme
# and the window get it in, as hicolor/<size>x<size>/apps/<id>.png. The
# PNGs are kept in the tree, so neither the build nor the program needs an
# SVG renderer; run this (rsvg-convert from librsvg2-bin, optipng) after a
# change of the SVG.
set -euo pipefail
cd "$(dirname "$0")"
id=bg.magazin.magazin
for size in 16 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  png=hicolor/${size}x${size}/apps/$id.png
  rsvg-convert -w "$size" -h "$size" "$id.svg" -o "$png"
  optipng -quiet -o7 -strip all "$png"
done
