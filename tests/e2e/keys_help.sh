#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 in the box opens the help text of the program folder with the system's
# editor, also with Ctrl held, and leaves the typed line alone.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1"
help="$(cd "$E2E_PROGRAM_DIR" && pwd -P)/skin/other/Help.txt"
[[ -s $help ]] || e2e_fail "no Help.txt in the program folder"

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"

opened_times() { e2e_calls xdg-open | grep -cxF -- "$help" || true; }
opened_at_least() { (($(opened_times) >= $1)); }

e2e_point_at_line
xdotool type --delay 15 -- "abc"
xdotool key F1
e2e_wait_call 10 xdg-open "$help"

xdotool key ctrl+F1
e2e_wait_until 10 opened_at_least 2 || e2e_fail "Ctrl+F1 did not open the help text"

# The line still holds its text: Enter now hands "abc" to the browser rule,
# which ends in xdg-open for lack of a browser.
xdotool key Return
e2e_wait_call 10 xdg-open abc
e2e_log "ok"
