#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no private folder to meet in (XDG_RUNTIME_DIR open to others and every
# zephyr-UID fallback folder taken), a copy cannot tell whether another runs:
# it says so on standard error and exits with status 1 instead of starting
# beside it. Runs in a mount namespace of its own with a private /tmp (root).
source "$(dirname "$0")/lib.sh"
e2e_setup --no-tray

unshare --mount --propagation private true 2>/dev/null || { e2e_log "skipped: needs a mount namespace (root)"; exit 0; }
chmod 755 "$XDG_RUNTIME_DIR"
set +e
unshare --mount --propagation private bash -c '
  set -e
  mount --bind "$1" /mnt
  mount -t tmpfs none /tmp
  export TMPDIR=/mnt/tmp XDG_RUNTIME_DIR=/mnt/runtime windir=/mnt/windows
  for base in /mnt/tmp /tmp; do
    for i in "" $(seq -f "-%g" 1 15); do mkdir -m 777 "$base/zephyr-$(id -u)$i"; done
  done
  exec /mnt/program/Zephyr/Zephyr
' squat "$E2E_SCRATCH" >"$E2E_SCRATCH/logs/zephyr.log" 2>&1
status=$?
set -e
e2e_assert_eq 1 "$status" "exit status with no socket folder"
grep -q "no private folder for the single-instance socket" "$E2E_SCRATCH/logs/zephyr.log" ||
  e2e_fail "no message on standard error: $(cat "$E2E_SCRATCH/logs/zephyr.log")"
[[ ! -e $(e2e_settings_file) ]] || e2e_fail "the refused copy wrote settings"
e2e_log "ok"
