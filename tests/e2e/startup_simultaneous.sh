#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies started at the same moment: exactly one becomes the running copy
# with a box; the other hands over and ends.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1"

e2e_start
a=$E2E_LAST_PID
e2e_start
b=$E2E_LAST_PID

one_ended() { ! e2e_alive "$a" || ! e2e_alive "$b"; }
e2e_wait_until 20 one_ended || e2e_fail "both copies are still running"
if e2e_alive "$a"; then running=$a; else running=$b; fi
e2e_alive "$running" || e2e_fail "both copies ended"
e2e_wait_box "$running"
e2e_wait_balloon "$running" 15 || e2e_fail "the running copy showed no already-running balloon"
e2e_alive "$a" && e2e_alive "$b" && e2e_fail "both copies are running"
e2e_log "ok"
