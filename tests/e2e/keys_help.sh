#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 in the box opens the help text of the program folder in the desktop's
# language (Help.txt, or Help.en.txt on an English desktop) with the system's
# editor, also with Ctrl held, and leaves the typed line alone.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1"
help_folder="$(cd "$E2E_PROGRAM_DIR" && pwd -P)/skin/other"
help=$help_folder/$(e2e_text Help.txt Help.en.txt)
other_help=$help_folder/$(e2e_text Help.en.txt Help.txt)
[[ -s $help ]] || e2e_fail "no $(basename "$help") in the program folder"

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
(($(e2e_calls xdg-open | grep -cxF -- "$other_help" || true) == 0)) || e2e_fail "the help text of the other language was opened"
e2e_log "ok"
