#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command box's minimise and close buttons both only hide it: the program
# and its tray icon stay, and the player window's Music menu item "打开 Zephyr"
# brings the box back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_start_returning
pid=$E2E_LAST_PID
box=$E2E_BOX
e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
e2e_show_player "$pid"
player=$E2E_PLAYER

# open_zephyr_from_music_menu: the icon's Music menu, its item "打开 Zephyr"
# (the second from the end).
open_zephyr_from_music_menu() {
  e2e_press "$player" "${E2E_PLAYER_ICON[@]}" 3
  e2e_wait_popup "$pid" || e2e_fail "no Music menu"
  xdotool key Up Up Return
  e2e_wait_until 5 e2e_mapped "$box" || e2e_fail "the Music menu's \"打开 Zephyr\" did not show the box"
  e2e_wait_until 5 e2e_no_popup "$pid" || e2e_fail "the Music menu stayed open"
}

for button in mini close1; do
  if [[ $button == mini ]]; then at=("${E2E_BOX_MINI[@]}"); else at=("${E2E_BOX_CLOSE[@]}"); fi
  place=$(e2e_window_place "$box")
  e2e_press "$box" "${at[@]}" 1
  e2e_wait_until 5 e2e_unmapped "$box" || e2e_fail "$button did not hide the box"
  e2e_alive "$pid" || e2e_fail "$button ended the program"
  e2e_tray_icon_shown "$pid" || e2e_fail "the tray icon went with the box ($button)"
  e2e_mapped "$player" || e2e_fail "$button of the box hid the player too"

  open_zephyr_from_music_menu
  e2e_assert_eq "$place" "$(e2e_window_place "$box")" "place of the box shown again after $button"
done

# Still the same box: typing into it works.
e2e_make_tone "$E2E_SCRATCH/media/a.mp3" 20
e2e_type_into_box "$E2E_SCRATCH/media/a.mp3"
e2e_wait_until 10 e2e_has_open "$pid" "$E2E_SCRATCH/media/a.mp3" || e2e_fail "the box shown again does not take a line"
e2e_log "ok"
