#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the program's icon, a rounded blue square with a white "Z":
# resources/run.ico (16, 32 and 48 pixels; the tray icon) and the desktop's
# icons in resources/icons/hicolor/ (PNG at the theme's usual sizes, and SVG).
# Needs ImageMagick; the results are committed, so builds don't.
set -euo pipefail
source "$(dirname "$0")/lib/paths.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
im=convert
command -v convert-im6.q16 >/dev/null && im=convert-im6.q16

# One drawing on a 256-pixel grid; the SVG below repeats it shape for shape.
square='8,8 247,247 52,52'
zed='60,56 196,56 196,94 112,164 198,164 198,200 58,200 58,162 142,92 60,92'
"$im" -size 256x256 xc:none \
  -fill '#1f6fd6' -draw "roundrectangle $square" \
  -fill white -draw "polygon $zed" \
  "$work/big.png"

shrink() {  # size target
  "$im" "$work/big.png" -filter Lanczos -resize "$1x$1" -define png:color-type=6 \
    -define png:exclude-chunks=date,time -strip "$2"
}

sizes=()
for s in 16 32 48; do
  shrink "$s" "$work/$s.png"
  sizes+=("$work/$s.png")
done
"$im" "${sizes[@]}" "$ZEPHYR_ROOT/resources/run.ico"
echo "make-icon: wrote $ZEPHYR_ROOT/resources/run.ico"

hicolor=$ZEPHYR_ROOT/resources/icons/hicolor
for s in 16 22 24 32 48 64 128 256; do
  mkdir -p "$hicolor/${s}x${s}/apps"
  shrink "$s" "$hicolor/${s}x${s}/apps/zephyr.png"
done
mkdir -p "$hicolor/scalable/apps"
cat >"$hicolor/scalable/apps/zephyr.svg" <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="8" y="8" width="240" height="240" rx="52" ry="52" fill="#1f6fd6"/>
  <polygon points="${zed//,/ }" fill="#ffffff"/>
</svg>
SVG
echo "make-icon: wrote $hicolor"
