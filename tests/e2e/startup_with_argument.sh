#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A first start with a document path on its command line puts the path into
# the box's line; Enter opens it.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1"
doc="$E2E_SCRATCH/docs/说明 文件.txt"
mkdir -p "$(dirname "$doc")"
echo text >"$doc"

e2e_start "\"$doc\""
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
[[ -z $(e2e_calls xdg-open) ]] || e2e_fail "something was opened before Enter: $(e2e_calls xdg-open)"

# The path arrives 20 ms after start-up; give it a moment before confirming.
sleep 1
e2e_point_at_line
xdotool key Return
e2e_wait_call 10 xdg-open "$doc"
e2e_log "ok"
