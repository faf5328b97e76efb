#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At scale 2 on a 1280 x 800 screen (640 x 400 logical pixels) the box, the
# lyrics window and the player open wholly on the screen: their designed
# places (the lyrics window's at 441, 346 logical) would reach past its edges.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
E2E_SCREEN=1280x800x24 e2e_setup
export QT_SCALE_FACTOR=2
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

# Every control place and window size doubles on the device.
E2E_BOX_WIDTH=$((E2E_BOX_WIDTH * 2))
E2E_BOX_HEIGHT=$((E2E_BOX_HEIGHT * 2))
E2E_BOX_LINE=($((E2E_BOX_LINE[0] * 2)) $((E2E_BOX_LINE[1] * 2)))

# wholly_on_screen WHAT WINDOW: the window, as xwininfo sees it, lies within the screen.
wholly_on_screen() {
  local info x y w h
  info=$(xwininfo -id "$2")
  x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  w=$(awk '/Width:/ { print $2 }' <<<"$info")
  h=$(awk '/Height:/ { print $2 }' <<<"$info")
  e2e_log "$1 at $x,$y size ${w}x$h on ${screen_w}x$screen_h"
  ((w == E2E_BOX_WIDTH && h == E2E_BOX_HEIGHT)) || e2e_fail "$1 is ${w}x$h, not doubled"
  ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
    e2e_fail "$1 at $x,$y (${w}x$h) reaches past the ${screen_w}x$screen_h screen"
}

e2e_start_returning
pid=$E2E_LAST_PID
wholly_on_screen box "$E2E_BOX"

e2e_box_chord l _e2e_has_window_titled "$pid" LrcShow || e2e_fail "Ctrl+L did not show the lyrics window"
wholly_on_screen "lyrics window" "$E2E_WINDOW"

e2e_show_player "$pid"
wholly_on_screen player "$E2E_PLAYER"

e2e_stop "$pid"
e2e_log "ok"
