#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole program: start-up clears away the temporary files that settings writes
# killed half-way left behind (and nothing else), and a settings file the user
# made read-only stays as it is, the refused write going to the settings log.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_setup

settings=$(e2e_settings_file)
e2e_write_settings "OneRun=1" "ZephyrPath=/somewhere/else"
chmod 0444 "$settings"
before=$(md5sum <"$settings")

long_ago=$(date -d '-5 min' +%Y%m%d%H%M.%S)
for name in Zephyr.dat.k3Jq9Z Zephyr.dat.bak Zephyr.dat.k3Jq9Z.old; do
  printf '[Option]\r\nT' >"$windir/$name"
  touch -t "$long_ago" "$windir/$name"
done
printf '[Option]\r\n' >"$windir/Zephyr.dat.Fresh1"  # another copy may be writing it now

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
leftover_gone() { [[ ! -e $windir/Zephyr.dat.k3Jq9Z ]]; }
e2e_wait_until 10 leftover_gone || e2e_fail "the leftover of a killed write is still there"
log=$E2E_SCRATCH/logs/zephyr-1.log
refused() { grep -q 'zephyr.settings: \[Option\] ZephyrPath not stored: .*read-only' "$log"; }
e2e_wait_until 10 refused || e2e_fail "no refused write in the log: $(cat "$log")"

for name in Zephyr.dat.bak Zephyr.dat.k3Jq9Z.old Zephyr.dat.Fresh1; do
  [[ -e $windir/$name ]] || e2e_fail "$name was removed"
done
grep -q 'zephyr.settings: removed 1 ' "$log" || e2e_fail "the removal was not logged: $(cat "$log")"
[[ $(md5sum <"$settings") == "$before" && $(stat -c %a "$settings") == 444 ]] ||
  e2e_fail "the read-only settings file changed"
e2e_stop "$pid"
e2e_log "ok"
