#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Balloons point at the tray icon: the first-start hint, and the
# already-running balloon, whose step adds the icon again just before it.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_wait_balloon "$pid" 15 || e2e_fail "no F1 hint balloon"
e2e_near_tray "$pid" "$E2E_BALLOON" ||
  e2e_fail "the F1 hint balloon is away from the tray icon: $(e2e_windows "$pid" | tr '\n' ';')"

# A click closes the hint, so the next balloon is told apart for sure.
xdotool mousemove --window "$E2E_BALLOON" 20 20 click 1
hint_gone() { [[ -z $(e2e_other_windows "$pid") ]]; }
e2e_wait_until 10 hint_gone || e2e_fail "a click did not close the hint balloon"

e2e_run_second 10
e2e_wait_balloon "$pid" 15 || e2e_fail "no already-running balloon"
e2e_near_tray "$pid" "$E2E_BALLOON" ||
  e2e_fail "the already-running balloon is away from the tray icon: $(e2e_windows "$pid" | tr '\n' ';')"
e2e_log "ok"
