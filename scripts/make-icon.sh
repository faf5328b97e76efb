#!/usr/bin/env bash
# Redraws resources/run.ico (a rounded blue square with a white "Z") in 16, 32
# and 48 pixels. Needs ImageMagick; the result is committed, so builds don't.
set -euo pipefail
source "$(dirname "$0")/lib/paths.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
im=convert
command -v convert-im6.q16 >/dev/null && im=convert-im6.q16

"$im" -size 256x256 xc:none \
  -fill '#1f6fd6' -draw 'roundrectangle 8,8 247,247 52,52' \
  -fill white -draw 'polygon 60,56 196,56 196,94 112,164 198,164 198,200 58,200 58,162 142,92 60,92' \
  "$work/big.png"
sizes=()
for s in 16 32 48; do
  "$im" "$work/big.png" -filter Lanczos -resize "${s}x${s}" -define png:color-type=6 "$work/$s.png"
  sizes+=("$work/$s.png")
done
"$im" "${sizes[@]}" "$ZEPHYR_ROOT/resources/run.ico"
echo "make-icon: wrote $ZEPHYR_ROOT/resources/run.ico"
