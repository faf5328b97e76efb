#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The skin chooser, opened from the tray menu, lists the skins Zephyr ships;
# a click on a tile applies that skin to the command box, the player window
# and the lyrics window, whose pixels then match the skin's own background,
# and the settings remember it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_start_returning
pid=$E2E_LAST_PID
e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
skins=$E2E_PROGRAM_DIR/skin

# bmp_pixel FILE X Y: the RRGGBB of a bitmap's pixel, as the skin's file holds it.
bmp_pixel() { "$E2E_CONVERT" "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
# window_pixel WINDOW X Y: the RRGGBB shown at a pixel of a window.
window_pixel() {
  e2e_grab "$1" | "$E2E_CONVERT" - -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}
# A spot no control covers in any of the three windows.
spot=(170 95)
# shows_background WINDOW FILE: the window shows the bitmap's colour at the spot (within 8 per channel).
shows_background() {
  local want got
  want=$(bmp_pixel "$2" "${spot[@]}")
  got=$(window_pixel "$1" "${spot[@]}")
  python3 -c "import sys; a, b = bytes.fromhex(sys.argv[1]), bytes.fromhex(sys.argv[2]); sys.exit(max(abs(x - y) for x, y in zip(a, b)) > 8)" "$want" "$got"
}

e2e_assert_eq 00 "$(e2e_ini_get Skin)" "skin stored at start"
shows_background "$E2E_BOX" "$skins/00/bkg.bmp" || e2e_fail "the box does not show skin 00"

# 软件设置 > 皮肤设置
icon=$(e2e_tray_icon_window "$pid")
xdotool mousemove --window "$icon" 8 8 click 3
zx_wait_until 10 e2e_has_other_window "$pid" || e2e_fail "the tray menu did not open"
xdotool key --delay 80 Down Down Down Down Right Down Down Return
e2e_wait_window_titled "$pid" "$(e2e_text 皮肤设置 Skins)" 10 || e2e_fail "the skin chooser did not open"
chooser=$E2E_WINDOW
e2e_screenshot chooser

# The third tile, skin 02: tiles stand 72 pixels apart from (10, 10).
xdotool mousemove --window "$chooser" $((10 + 2 * 72 + 30)) 40 click 1
skin_02() { [[ $(e2e_ini_get Skin) == 02 ]]; }
e2e_wait_until 10 skin_02 || e2e_fail "choosing the third tile did not store skin 02"
e2e_wait_until 10 shows_background "$E2E_BOX" "$skins/02/bkg.bmp" || e2e_fail "the box does not show skin 02"
e2e_box_chord i e2e_wait_player "$pid" 5 || e2e_fail "Ctrl+I did not show the player window"
shows_background "$E2E_PLAYER" "$skins/02/bkg.bmp" || e2e_fail "the player window does not show skin 02"
e2e_box_chord l e2e_wait_window_titled "$pid" LrcShow || e2e_fail "Ctrl+L did not show the lyrics window"
shows_background "$E2E_WINDOW" "$skins/02/bkg.bmp" || e2e_fail "the lyrics window does not show skin 02"
e2e_screenshot skin-02

# The compact skin 01, second tile, onto windows that are open.
xdotool mousemove --window "$chooser" $((10 + 72 + 30)) 40 click 1
skin_01() { [[ $(e2e_ini_get Skin) == 01 ]]; }
e2e_wait_until 10 skin_01 || e2e_fail "choosing the second tile did not store skin 01"
e2e_wait_until 10 shows_background "$E2E_PLAYER" "$skins/01/Zephyr.bmp" || e2e_fail "the player window does not show skin 01"
shows_background "$E2E_BOX" "$skins/01/Zephyr.bmp" || e2e_fail "the box does not show skin 01"
e2e_screenshot skin-01
e2e_log "ok"
