#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes loading.gif, Bluebird's loading animation: a 140 x 9 track of ten
# blocks along which three blue blocks run, 80 ms a step, fading at the tail.
# The program embeds the GIF; run this again only to change the picture.
# Usage: bash resources/news/make-loading-gif.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
convert=convert
command -v convert-im6.q16 >/dev/null && convert=convert-im6.q16

track='#dfe8f3'
shades=('#1d5ba4' '#5d8fcb' '#a9c4e6')  # head, middle, tail
frames=()
for ((step = 0; step < 12; step++)); do
  draw=()
  for ((block = 0; block < 10; block++)); do
    colour=$track
    for ((k = 0; k < 3; k++)); do
      ((block == step - k)) && colour=${shades[k]}
    done
    x=$((block * 14 + 1))
    draw+=(-fill "$colour" -draw "rectangle $x,1 $((x + 11)),7")
  done
  frames+=("(" -size 140x9 xc:none "${draw[@]}" ")")
done
"$convert" -delay 8 -dispose background "${frames[@]}" -loop 0 "$here/loading.gif"
echo "wrote $here/loading.gif"
