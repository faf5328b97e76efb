#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A copy that was killed leaves its hand-over socket behind; the next start
# must still become the running copy, show no first-run hint again, and answer
# a further second copy with the already-running balloon.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_start
first=$E2E_LAST_PID
e2e_wait_box "$first"
e2e_wait_until 10 e2e_one_run_written || e2e_fail "OneRun not written"
e2e_stop "$first" KILL

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
# No hint balloon now that OneRun is set; it would have come with the box.
sleep 2
[[ -z $(e2e_other_windows "$pid") ]] || e2e_fail "a balloon showed on the start after the first"

e2e_run_second 10
((E2E_SECOND_STATUS != 124)) || e2e_fail "the second copy did not end"
e2e_wait_balloon "$pid" 15 || e2e_fail "no already-running balloon from the restarted copy"
e2e_log "ok"
