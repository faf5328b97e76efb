#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start without arguments ends at once without touching the settings;
# about a second later the running copy shows the already-running balloon, and
# its hidden box stays hidden.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_returning
pid=$E2E_LAST_PID
e2e_hide_box "$pid"
settings_before=$(sha256sum <"$(e2e_settings_file)")
windows_before=$(e2e_other_windows "$pid" | tr '\n' ' ')

e2e_run_second 10
((E2E_SECOND_STATUS != 124)) || e2e_fail "the second copy did not end"
((E2E_SECOND_MS < 5000)) || e2e_fail "the second copy took $E2E_SECOND_MS ms to end"
handed_over=$SECONDS

e2e_wait_balloon "$pid" 15 "$windows_before" || e2e_fail "no already-running balloon"
e2e_log "balloon after about $((SECONDS - handed_over)) s"
e2e_screenshot already-running

e2e_assert_eq "$settings_before" "$(sha256sum <"$(e2e_settings_file)")" "Zephyr.dat after the second start"
e2e_alive "$pid" || e2e_fail "the running copy ended"
[[ -z $(e2e_box_window "$pid") ]] || e2e_fail "the second start showed the hidden box"
e2e_log "ok"
