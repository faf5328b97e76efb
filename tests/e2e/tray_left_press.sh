#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A left click on the tray icon brings back a hidden box, at its place, with
# the keyboard in its line: the next keys typed make a line that runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_start_returning
pid=$E2E_LAST_PID
e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
place=$(e2e_window_place "$E2E_BOX")
e2e_hide_box "$pid"

icon=$(e2e_tray_icon_window "$pid")
xdotool mousemove --window "$icon" 8 8 click 1
e2e_wait_box "$pid" 10
e2e_assert_eq "$place" "$(e2e_window_place "$E2E_BOX")" "place of the box brought back"

# No click into the line, and the pointer away from every window: the keys go
# where the box put the focus.
xdotool mousemove 640 700
xdotool type --delay 15 -- "from-tray"
xdotool key Return
e2e_wait_call 10 xdg-open from-tray
e2e_log "ok"
