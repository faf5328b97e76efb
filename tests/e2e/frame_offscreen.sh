#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stored places: one that would put the command box or the player window off
# the screen is brought wholly onto it; one on the screen is used as stored
# (twips / 15 = pixels).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

# wholly_on_screen WINDOW
wholly_on_screen() {
  local x y
  read -r x y <<<"$(e2e_window_place "$1")"
  ((x >= 0 && y >= 0 && x + E2E_BOX_WIDTH <= screen_w && y + E2E_BOX_HEIGHT <= screen_h))
}

# case: STORED-BOX STORED-PLAYER EXPECT-BOX EXPECT-PLAYER, each "TOP LEFT" in
# twips for the stored ones and "X Y" in pixels (or "on-screen") expected.
run_case() {
  local box_stored=$1 player_stored=$2 box_expected=$3 player_expected=$4 top left
  read -r top left <<<"$box_stored"
  local lines=("OneRun=1" "wl.top=$top" "wl.left=$left")
  read -r top left <<<"$player_stored"
  lines+=("player.top=$top" "player.left=$left")
  e2e_write_settings "${lines[@]}"

  e2e_start
  local pid=$E2E_LAST_PID
  e2e_wait_box "$pid"
  e2e_show_player "$pid"
  local what
  for what in box player; do
    local w expected stored
    if [[ $what == box ]]; then w=$E2E_BOX expected=$box_expected stored=$box_stored
    else w=$E2E_PLAYER expected=$player_expected stored=$player_stored; fi
    if [[ $expected == on-screen ]]; then
      wholly_on_screen "$w" || e2e_fail "$what stored at $stored (twips) shows at $(e2e_window_place "$w"), not on the screen"
    else
      e2e_assert_eq "$expected" "$(e2e_window_place "$w")" "$what stored at $stored (twips)"
    fi
  done
  e2e_stop "$pid"
}

# Far right and below, far left and above, both axes beyond the screen.
run_case "60000 90000" "-30000 -45000" on-screen on-screen
run_case "-3000 5000" "13500 99000" on-screen on-screen
# On the screen: used as stored; a window reaching partly past the edge comes
# wholly onto it, keeping the coordinate that fits.
run_case "1500 3000" "9000 18000" "200 100" "940 600"
e2e_log "ok"
