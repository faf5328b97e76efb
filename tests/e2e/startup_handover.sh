#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start with a quoted path hands it to the running copy: its hidden
# box shows with the path (quotes removed) in its line, no balloon appears, the settings
# stay as they were, and nothing runs until Enter, which opens the path.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1"
doc="$E2E_SCRATCH/docs/my notes.txt"
mkdir -p "$(dirname "$doc")"
echo notes >"$doc"

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_hide_box "$pid"
settings_before=$(sha256sum <"$(e2e_settings_file)")
windows_before=$(e2e_other_windows "$pid" | tr '\n' ' ')

e2e_run_second 10 "\"$doc\""
((E2E_SECOND_STATUS != 124)) || e2e_fail "the second copy did not end"
((E2E_SECOND_MS < 5000)) || e2e_fail "the second copy took $E2E_SECOND_MS ms to end"

# The already-running balloon would come about a second after the hand-over.
sleep 3
[[ -z $(e2e_new_windows "$pid" "$windows_before") ]] ||
  e2e_fail "a window or balloon appeared after handing over a path"
e2e_wait_box "$pid" 5
e2e_assert_eq "$settings_before" "$(sha256sum <"$(e2e_settings_file)")" "Zephyr.dat after the hand-over"
[[ -z $(e2e_calls xdg-open) ]] || e2e_fail "something was opened before Enter: $(e2e_calls xdg-open)"
e2e_screenshot handed-over

# A box shown again is not focused by itself; the user clicks into it.
e2e_click_line
xdotool key Return
e2e_wait_call 10 xdg-open "$doc"
e2e_log "ok"
