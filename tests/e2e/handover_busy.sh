#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies started while the running copy does not answer (stopped with SIGSTOP,
# as a busy program would be): none waits past its bound, none becomes a
# running copy itself, each says on standard error in one line that it could
# not hand over and ends with a status other than 0. Once the running copy
# goes on, a hand-over works again.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_hide_box "$pid"

copies=20
bound_s=25 # lock 10 s, two connects of 2 s, two acknowledgements of 5 s, plus start
results=$E2E_SCRATCH/logs/busy.txt
resumed=$E2E_SCRATCH/logs/resumed
: >"$results"
kill -STOP "$pid"
for i in $(seq 1 "$copies"); do
  (
    s=${EPOCHREALTIME/./}
    rc=0
    timeout --kill-after=2 $((bound_s + 10)) "$E2E_PROGRAM" "busy-text-$i" \
      >"$E2E_SCRATCH/logs/busy-$i.out" 2>"$E2E_SCRATCH/logs/busy-$i.err" </dev/null || rc=$?
    e=${EPOCHREALTIME/./}
    when=stopped
    [[ -e $resumed ]] && when=resumed
    echo "$i $rc $(((e - s) / 1000)) $when" >>"$results"
  ) &
done
sleep 15
touch "$resumed"
kill -CONT "$pid"
# A copy slow to start may reach the running copy after it goes on; it must
# still end within its bound.
all_ended() { (($(wc -l <"$results") == copies)); }
e2e_wait_until "$bound_s" all_ended || e2e_fail "only $(wc -l <"$results") of $copies copies ended"
e2e_log "copies (copy status ms when): $(tr '\n' ' ' <"$results")"

while read -r i rc ms when; do
  ((rc != 124 && rc != 137)) || e2e_fail "copy $i hung and was stopped after $ms ms"
  ((ms < bound_s * 1000)) || e2e_fail "copy $i took $ms ms"
  err=$E2E_SCRATCH/logs/busy-$i.err
  if [[ $when == stopped ]]; then
    ((rc != 0)) || e2e_fail "copy $i ended with 0 while the running copy was stopped"
  fi
  if ((rc != 0)); then
    (($(wc -l <"$err") == 1)) && grep -q '^Zephyr: ' "$err" ||
      e2e_fail "copy $i ended with $rc and said on standard error: $(cat "$err")"
  fi
done <"$results"
grep -q ' stopped$' "$results" || e2e_fail "no copy ended while the running copy was stopped"
e2e_log "copy 1 said: $(cat "$E2E_SCRATCH/logs/busy-1.err")"
others=$(pgrep -f -- "$E2E_PROGRAM" | grep -vx "$pid" || true)
[[ -z $others ]] || e2e_fail "another copy is running: $others"

e2e_run_second 10 "after the pause"
((E2E_SECOND_STATUS == 0)) || e2e_fail "a hand-over after the pause ended with $E2E_SECOND_STATUS"
e2e_wait_box "$pid" 10
e2e_log "ok"
