#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dragging the command box: a right press on its body stores its place without
# moving it; a left drag by the body, the mode caption or the icon moves it and
# stores the new place in twips ("wl.top", "wl.left"); the drag by the icon
# ends with the box menu popping up.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_start_returning
pid=$E2E_LAST_PID
box=$E2E_BOX
[[ -z $(e2e_ini_get wl.top) ]] || e2e_fail "wl.top stored before any press"

stored_matches() { [[ $(e2e_saved_place wl.top wl.left) == "$(e2e_twips_of_place "$1")" ]]; }

# Right press: stored where it is, not moved.
start=$(e2e_window_place "$box")
e2e_press "$box" "${E2E_BOX_BODY[@]}" 3
e2e_wait_until 5 stored_matches "$start" ||
  e2e_fail "right press: stored '$(e2e_saved_place wl.top wl.left)', box at $start"
e2e_assert_eq "$start" "$(e2e_window_place "$box")" "place after a right press"

# drag_by NAME X Y DX DY: a left drag by the surface at X,Y moves the box by
# DX,DY and stores the new place.
drag_by() {
  local name=$1 x=$2 y=$3 dx=$4 dy=$5 from to
  from=$(e2e_window_place "$box")
  read -r fx fy <<<"$from"
  to="$((fx + dx)) $((fy + dy))"
  e2e_drag "$box" "$x" "$y" "$dx" "$dy"
  e2e_wait_place "$box" "$to" || e2e_fail "drag by the $name: box at $(e2e_window_place "$box"), expected $to"
  e2e_wait_until 5 stored_matches "$to" ||
    e2e_fail "drag by the $name: stored '$(e2e_saved_place wl.top wl.left)' (top left), box at $to"
}

drag_by body "${E2E_BOX_BODY[@]}" 150 -90
drag_by "mode caption" "${E2E_BOX_CAPTION[@]}" 200 120
e2e_no_popup "$pid" || e2e_fail "a popup opened after a drag by the body or the caption"

drag_by icon "${E2E_BOX_ICON[@]}" -100 60
e2e_wait_popup "$pid" || e2e_fail "no box menu after the drag by the icon"
e2e_screenshot box-menu
e2e_close_popup "$pid"

# The stored place is where the next start puts the box.
last=$(e2e_window_place "$box")
e2e_stop "$pid"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_assert_eq "$last" "$(e2e_window_place "$E2E_BOX")" "place after a new start"
e2e_log "ok"
