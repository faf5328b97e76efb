#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 软件设置 > 登录时启动 writes the autostart entry for this copy (kept in a
# folder whose name has a space) and shows its mark; the entry's Exec started
# as a session starts it brings up the box with no first-run balloon; the item
# chosen again removes the entry.
source "$(dirname "$0")/lib.sh"
e2e_setup
E2E_PROGRAM_DIR="$E2E_SCRATCH/my programs/Zephyr"
e2e_copy_program "$E2E_PROGRAM_DIR"
E2E_PROGRAM=$E2E_PROGRAM_DIR/Zephyr
entry=$XDG_CONFIG_HOME/autostart/zephyr.desktop

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_wait_until 10 e2e_one_run_written || e2e_fail "OneRun not written"
e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
icon=$(e2e_tray_icon_window "$pid")
e2e_wait_balloon "$pid" 15 || e2e_fail "no first-run balloon"
xdotool mousemove --window "$E2E_BALLOON" 20 20 click 1
zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "the first-run balloon did not close"

tray_menu() {
  xdotool mousemove --window "$icon" 8 8 click 3
  zx_wait_until 10 e2e_has_other_window "$pid" || e2e_fail "the tray menu did not open"
  xdotool key --delay 80 "$@"
}

# 软件设置 > 登录时启动, the submenu's last item
tray_menu Down Down Down Down Right Down Down Down Down Return
e2e_wait_until 10 test -f "$entry" || e2e_fail "登录时启动 wrote no $entry"
zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "the menu did not close"
grep -qx 'X-GNOME-Autostart-enabled=true' "$entry" || e2e_fail "the entry is not enabled: $(cat "$entry")"
# The session's reading of Exec: one word, the real path of this copy.
exec_words() {
  python3 -c 'import shlex, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        print("\n".join(shlex.split(line[5:].rstrip("\n"))))
        break' "$1"
}
e2e_assert_eq "$(cd "$E2E_PROGRAM_DIR" && pwd -P)/Zephyr" "$(exec_words "$entry")" "the entry's Exec"
tray_menu Down Down Down Down Right
e2e_screenshot menu-login-start
xdotool key Escape Escape
zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "Escape did not close the menu"

# Logged out and in again: the session starts the entry's Exec.
tray_menu Up Return
e2e_wait_until 10 _e2e_gone "$pid" || e2e_fail "退出程序 did not end the program"
mapfile -t argv < <(exec_words "$entry")
E2E_PROGRAM=${argv[0]}
e2e_start "${argv[@]:1}"
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon from the autostarted copy"
icon=$(e2e_tray_icon_window "$pid")
# The first-run balloon would have come with the icon.
sleep 2
[[ -z $(e2e_other_windows "$pid") ]] || e2e_fail "a balloon showed on the start from the session"

# Chosen again: the entry goes.
tray_menu Down Down Down Down Right Down Down Down Down Return
e2e_wait_until 10 test ! -e "$entry" || e2e_fail "登录时启动 did not remove $entry"
e2e_log "ok"
