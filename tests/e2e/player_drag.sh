#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dragging the player window: by its title line it moves and its place is
# stored ("player.top", "player.left" in twips); by its icon it moves, nothing
# is stored, and the Music menu pops up at the pointer; a right press on the
# icon opens the menu without moving the window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_start_returning
pid=$E2E_LAST_PID
e2e_show_player "$pid"
player=$E2E_PLAYER

stored() { e2e_saved_place player.top player.left; }
stored_matches() { [[ $(stored) == "$(e2e_twips_of_place "$1")" ]]; }
moved_by() {
  local x y
  read -r x y <<<"$1"
  echo "$((x + $2)) $((y + $3))"
}

# By the title line.
to=$(moved_by "$(e2e_window_place "$player")" -300 -200)
e2e_drag "$player" "${E2E_PLAYER_TITLE_AT[@]}" -300 -200
e2e_wait_place "$player" "$to" || e2e_fail "drag by the title line: player at $(e2e_window_place "$player"), expected $to"
e2e_wait_until 5 stored_matches "$to" || e2e_fail "drag by the title line stored '$(stored)' (top left), player at $to"
e2e_no_popup "$pid" || e2e_fail "a popup opened after a drag by the title line"
saved=$(stored)

# By the icon: moved, not stored, then the Music menu at the pointer.
to=$(moved_by "$to" 120 -100)
e2e_drag "$player" "${E2E_PLAYER_ICON[@]}" 120 -100
e2e_wait_place "$player" "$to" || e2e_fail "drag by the icon: player at $(e2e_window_place "$player"), expected $to"
e2e_wait_popup "$pid" || e2e_fail "no Music menu after the drag by the icon"
eval "$(xdotool getmouselocation --shell)"
e2e_assert_eq "$X $Y" "$(e2e_window_place "$E2E_POPUP")" "place of the Music menu (the pointer)"
e2e_screenshot music-menu
e2e_close_popup "$pid"
e2e_assert_eq "$saved" "$(stored)" "stored place after the drag by the icon"

# A right press on the icon: the menu, no move.
e2e_press "$player" "${E2E_PLAYER_ICON[@]}" 3
e2e_wait_popup "$pid" || e2e_fail "no Music menu after a right press on the icon"
e2e_close_popup "$pid"
e2e_assert_eq "$to" "$(e2e_window_place "$player")" "place after a right press on the icon"
e2e_assert_eq "$saved" "$(stored)" "stored place after a right press on the icon"

# A right press on the body stores the place where it is now.
e2e_press "$player" "${E2E_PLAYER_BODY[@]}" 3
e2e_wait_until 5 stored_matches "$to" || e2e_fail "right press on the body stored '$(stored)', player at $to"
e2e_assert_eq "$to" "$(e2e_window_place "$player")" "place after a right press on the body"
e2e_log "ok"
