#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A double click on the line copies it to the clipboard, empties the line and
# shows the copy balloon; on an empty line it does nothing.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_returning
pid=$E2E_LAST_PID

printf 'before' | xclip -i -selection clipboard
e2e_double_click_line
sleep 1
e2e_assert_eq before "$(e2e_clipboard)" "clipboard after a double click on the empty line"
[[ -z $(e2e_other_windows "$pid") ]] || e2e_fail "a balloon showed for an empty line"

line="hello 你好 /tmp/a b"
e2e_type_text "$line"
printf 'before' | xclip -i -selection clipboard
e2e_double_click_line
copied() { [[ $(e2e_clipboard) == "$line" ]]; }
e2e_wait_until 10 copied || e2e_fail "clipboard holds '$(e2e_clipboard)', not the line"
e2e_wait_balloon "$pid" 10 || e2e_fail "no copy balloon"
e2e_screenshot copied

# The line is empty now: Enter opens nothing.
xdotool key Return
sleep 1
[[ -z $(e2e_calls xdg-open) ]] || e2e_fail "the line was not emptied: $(e2e_calls xdg-open)"
e2e_log "ok"
