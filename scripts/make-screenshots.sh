#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures software centres show (docs/screenshots/, named in the AppStream
# data): whole-program screenshots taken by tests/e2e/screenshots.sh from the
# built program under Xvfb, put side by side on a plain background and saved
# as small palette PNGs.
#
#   scripts/make-screenshots.sh [SKIN]     (SKIN defaults to 00)
#
# Input: ZEPHYR_BUILD_DIR, a built tree (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
skin=${1:-00}
build=${ZEPHYR_BUILD_DIR:-build}
out=docs/screenshots
shots=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-shots.XXXXXX")
trap 'rm -rf "$shots"' EXIT

ZEPHYR_PROGRAM_DIR=$(realpath "$build/Zephyr") bash tests/e2e/screenshots.sh "$shots" "$skin" 1 >"$shots/log" 2>&1 ||
  { tail -n 20 "$shots/log" >&2; echo "make-screenshots: the screenshots failed" >&2; exit 1; }

mkdir -p "$out"
background='#3b4252'
# frame IN... OUT: the pictures one under the other, with space around them.
frame() {
  local target=${*: -1}
  convert -background "$background" "${@:1:$#-1}" -splice 0x16 -append -chop 0x16 \
    -bordercolor "$background" -border 24 -strip -define png:exclude-chunks=date,time PNG8:"$target"
}
frame "$shots/$skin-x1-box-song.png" "$shots/$skin-x1-player-song.png" "$shots/$skin-x1-lyrics-song.png" "$out/playing.png"
frame "$shots/$skin-x1-chooser.png" "$out/skins.png"
for picture in "$out"/playing.png "$out"/skins.png; do
  identify -format '%f %wx%h %b\n' "$picture"
done
