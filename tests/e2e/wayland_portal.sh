#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a Wayland session Zephyr runs through XWayland (the box shows on the X
# server) and takes Alt+R from the desktop portal: each activation the portal
# sends hides or shows the box as Alt+R does. A portal without global
# shortcuts leaves the one line on standard error and the rest working.
[[ -n ${E2E_PRIVATE_BUS:-} ]] ||
  E2E_PRIVATE_BUS=1 exec dbus-run-session --config-file="$(dirname "$0")/private-bus.conf" -- bash "$0" "$@"
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/lib.sh"
: "${ZEPHYR_TEST_PORTAL:=$ZEPHYR_PROGRAM_DIR/../tests/zephyr-test-portal}"
[[ -x $ZEPHYR_TEST_PORTAL ]] || e2e_fail "no test portal at $ZEPHYR_TEST_PORTAL (build the zephyr-test-portal target)"
e2e_setup
export DBUS_SESSION_BUS_ADDRESS=$bus
# A Wayland session as the program sees it, with nothing chosen for Qt; there
# is no compositor behind the name, so only X11 can show the box.
unset QT_QPA_PLATFORM
export WAYLAND_DISPLAY=wayland-e2e XDG_SESSION_TYPE=wayland
e2e_write_settings "OneRun=1"
notice=$(e2e_text "Zephyr: 全局热键 Alt+R 在此桌面（Wayland）上不可用，其余功能照常。" \
  "Zephyr: the global hot key Alt+R is not available on this desktop (Wayland); everything else works as usual.")

portal_pid=
# start_portal [OPTIONS]: the test portal, recording to portal.log.
start_portal() {
  : >"$E2E_SCRATCH/portal.log"
  setsid "$ZEPHYR_TEST_PORTAL" "$@" "$E2E_SCRATCH/portal.log" >"$E2E_SCRATCH/logs/portal.log" 2>&1 </dev/null &
  portal_pid=$!
  E2E_PIDS+=("$portal_pid")
  e2e_wait_until 10 portal_owned yes || e2e_fail "the test portal did not come up (see logs/portal.log)"
}
portal_owned() {
  local answer
  answer=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>/dev/null)
  if [[ $1 == yes ]]; then grep -q 'boolean true' <<<"$answer"; else grep -q 'boolean false' <<<"$answer"; fi
}
press() {
  dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /test test.Portal.Press string:show-box \
    >/dev/null || e2e_fail "could not press the portal's shortcut"
}
bound() { grep -q '^bind .* show-box ALT+r ' "$E2E_SCRATCH/portal.log"; }

start_portal
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_wait_until 10 bound || e2e_fail "no shortcut was bound: $(cat "$E2E_SCRATCH/portal.log")"
box_hidden() { _e2e_box_hidden "$pid"; }
box_shown() { [[ -n $(e2e_box_window "$pid") ]]; }
press
e2e_wait_until 10 box_hidden || e2e_fail "the portal's activation did not hide the box"
press
e2e_wait_until 10 box_shown || e2e_fail "the portal's activation did not show the box"
e2e_stop "$pid"
grep -qF "$notice" "$E2E_SCRATCH/logs/zephyr-1.log" && e2e_fail "the line about Alt+R was said though the portal gave it"
grep -q '^close ' "$E2E_SCRATCH/portal.log" || e2e_fail "the program left without closing its portal session"

# A portal that has no global shortcuts.
e2e_stop "$portal_pid"
e2e_wait_until 10 portal_owned no || e2e_fail "the test portal did not leave the bus"
start_portal --no-shortcuts
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
told() { grep -qF "$notice" "$E2E_SCRATCH/logs/zephyr-2.log"; }
e2e_wait_until 10 told || e2e_fail "no line about Alt+R on standard error"
e2e_assert_eq 1 "$(grep -cF "$notice" "$E2E_SCRATCH/logs/zephyr-2.log")" "lines about Alt+R"
e2e_log "ok"
