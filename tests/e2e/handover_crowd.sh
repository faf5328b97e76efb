#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two hundred second copies started at the same moment, each with its own text:
# every copy is acknowledged and ends with status 0 within its bound, and the
# running copy acts on every text exactly once, in the order the texts arrived.
# The running copy tells what it queued and what it acted on through the debug
# lines of its "zephyr.handover" logging category.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1"

QT_LOGGING_RULES="zephyr.handover.debug=true" e2e_start
pid=$E2E_LAST_PID
log=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
e2e_wait_box "$pid"

copies=200
bound_s=25 # lock 10 s, two connects of 2 s, two acknowledgements of 5 s, plus start
results=$E2E_SCRATCH/logs/crowd.txt
: >"$results"
started=$(date +%s%N)
for i in $(seq 1 "$copies"); do
  (
    s=${EPOCHREALTIME/./}
    rc=0
    timeout --kill-after=2 $((bound_s + 15)) "$E2E_PROGRAM" "crowd-text-$i" \
      >"$E2E_SCRATCH/logs/crowd-$i.log" 2>&1 </dev/null || rc=$?
    e=${EPOCHREALTIME/./}
    echo "$i $rc $(((e - s) / 1000))" >>"$results"
  ) &
done
wait_copies() { (($(wc -l <"$results") == copies)); }
e2e_wait_until $((bound_s + 20)) wait_copies || e2e_fail "only $(wc -l <"$results") of $copies copies ended"
total_ms=$((($(date +%s%N) - started) / 1000000))
slowest_ms=$(sort -k3 -n "$results" | tail -n 1 | cut -d' ' -f3)
e2e_log "$copies copies ended after $total_ms ms; the slowest took $slowest_ms ms"

failed=$(awk '$2 != 0' "$results")
[[ -z $failed ]] || e2e_fail "copies that did not end with 0 (copy status ms): $(echo "$failed" | tr '\n' ' '); $(cat "$E2E_SCRATCH"/logs/crowd-*.log | sort | uniq -c)"
((slowest_ms < bound_s * 1000)) || e2e_fail "a copy took $slowest_ms ms"

texts_of() { sed -n "s/.*hand-over $1: crowd-text-\([0-9]*\)\$/\1/p" "$log"; }
all_acted() { (($(texts_of "acted on" | wc -l) >= copies)); }
e2e_wait_until 60 all_acted || e2e_fail "acted on $(texts_of "acted on" | wc -l) of $copies texts"
sleep 1
queued=$(texts_of queued | tr '\n' ' ')
acted=$(texts_of "acted on" | tr '\n' ' ')
e2e_assert_eq "$queued" "$acted" "texts acted on, in the order queued"
e2e_assert_eq "$(seq 1 "$copies" | tr '\n' ' ')" "$(texts_of "acted on" | sort -n | tr '\n' ' ')" \
  "each text acted on once"
e2e_alive "$pid" || e2e_fail "the running copy ended"
e2e_wait_box "$pid" 5
e2e_log "ok"
