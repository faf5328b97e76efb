#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no tray on the desktop the program still starts, finishes its start-up
# (the first-run mark is written), keeps running and answers typed lines.
source "$(dirname "$0")/lib.sh"
e2e_setup --no-tray

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_wait_until 10 e2e_one_run_written || e2e_fail "start-up did not finish: OneRun not written"
e2e_screenshot no-tray

mkdir -p "$E2E_SCRATCH/docs"
e2e_type_line "$E2E_SCRATCH/docs"
e2e_wait_call 10 xdg-open "$E2E_SCRATCH/docs"

e2e_alive "$pid" || e2e_fail "Zephyr ended without a tray"
[[ -n $(e2e_box_window "$pid") ]] || e2e_fail "the box is gone"
e2e_log "ok"
