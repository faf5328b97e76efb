#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of the running box over AT-SPI: the line, the OK
# button and the frame buttons are read out by what they do.
if [[ -z ${E2E_OWN_BUS:-} ]]; then
  E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/lib.sh"
e2e_setup
export DBUS_SESSION_BUS_ADDRESS=$bus
# The bus launcher looks for its GSettings schemas in the system's data folder.
# Its own process group, so that the end of the test ends it and its bus.
XDG_DATA_DIRS=/usr/share setsid /usr/libexec/at-spi-bus-launcher --launch-immediately \
  >"$E2E_SCRATCH/logs/at-spi.log" 2>&1 &
E2E_PIDS+=("$!")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start_returning
pid=$E2E_LAST_PID

tree=$E2E_SCRATCH/tree.txt
line_name=$(e2e_text 命令 Command)
read_tree() {
  e2e_alive "$pid" || return 99
  timeout 10 /usr/bin/python3 "$(dirname "$0")/a11y_names.py" Zephyr >"$tree" 2>"$E2E_SCRATCH/logs/a11y_names.log"
  grep -qxF "text"$'\t'"$line_name" "$tree"
}
e2e_wait_until 15 read_tree || e2e_fail "no line named $line_name over AT-SPI: $(head -c 2000 "$tree")"

for node in "push button"$'\t'"$(e2e_text 确定 OK)" \
  "push button"$'\t'"$(e2e_text 最小化 Minimise)" \
  "push button"$'\t'"$(e2e_text 关闭 Close)"; do
  grep -qxF -- "$node" "$tree" || e2e_fail "missing '${node/$'\t'/: }' in: $(cat "$tree")"
done
e2e_log "ok"
