#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Balloons go to the desktop's notification service (dunst) with the program's
# title, text and icon; a click on the note brings up the hidden box as a left
# press on the tray icon does. With the service gone the tray shows them again.
[[ -n ${E2E_PRIVATE_BUS:-} ]] ||
  E2E_PRIVATE_BUS=1 exec dbus-run-session --config-file="$(dirname "$0")/private-bus.conf" -- bash "$0" "$@"
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/lib.sh"
e2e_setup
export DBUS_SESSION_BUS_ADDRESS=$bus
command -v dunst >/dev/null || e2e_fail "dunst is not installed"

# dunst as a user has it (a middle click runs a note's action), with notes that
# stay until clicked; every note it shows is written to notes/ID by a rule.
notes=$E2E_SCRATCH/notes
mkdir -p "$notes"
cat >"$E2E_SCRATCH/bin/record-note" <<SH
#!/usr/bin/env bash
printf '%s\n' "\$DUNST_APP_NAME" "\$DUNST_SUMMARY" "\$DUNST_BODY" "\$DUNST_ICON_PATH" "\$DUNST_URGENCY" >'$notes/'"\$DUNST_ID"
SH
chmod +x "$E2E_SCRATCH/bin/record-note"
cat >"$E2E_SCRATCH/dunstrc" <<INI
[global]
    monitor = 0
    follow = none
    width = 320
    height = 120
    origin = top-left
    offset = 20x200
    mouse_left_click = close_current
    mouse_middle_click = do_action, close_current
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
[urgency_critical]
    timeout = 0
[record]
    summary = "*"
    script = $E2E_SCRATCH/bin/record-note
INI
# Its picture loader finds the file type through the system's MIME data.
XDG_DATA_DIRS=/usr/share setsid dunst -config "$E2E_SCRATCH/dunstrc" >"$E2E_SCRATCH/logs/dunst.log" 2>&1 </dev/null &
dunst_pid=$!
E2E_PIDS+=("$dunst_pid")
service_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q 'boolean true'
}
e2e_wait_until 15 service_up || e2e_fail "dunst did not take the notification service (see logs/dunst.log)"

# The first start's hint.
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
note_in() { [[ -n $(ls "$notes") ]]; }
e2e_wait_until 15 note_in || e2e_fail "dunst received no note"
note=$(ls "$notes" | head -n 1)
mapfile -t got <"$notes/$note"
e2e_assert_eq "Zephyr" "${got[0]}" "application name"
e2e_assert_eq "Zephyr V5.0" "${got[1]}" "note title"
e2e_assert_eq "$(e2e_text 按“F1”键查看帮助文档。 'Press “F1” to read the help.')" "${got[2]}" "note text"
e2e_assert_eq "NORMAL" "${got[4]}" "urgency"
[[ -f ${got[3]} ]] || e2e_fail "the note's icon is no file: '${got[3]}'"
e2e_assert_eq "PNG 48x48" "$(identify -format '%m %wx%h' "${got[3]}" 2>/dev/null)" "the note's icon"
! grep -i "icon" "$E2E_SCRATCH/logs/dunst.log" || e2e_fail "dunst could not show the note's icon"
e2e_no_other_window "$pid" || e2e_fail "the tray showed a balloon beside the note"

# A middle click on the note runs its action: the hidden box comes up.
e2e_hide_box "$pid"
dunst_window() {
  local w
  w=$(xdotool search --onlyvisible --classname dunst 2>/dev/null | head -n 1)
  [[ -n $w ]] && echo "$w"
}
e2e_wait_until 10 dunst_window >/dev/null || e2e_fail "dunst shows no window"
xdotool mousemove --window "$(dunst_window)" 30 20 click 2
e2e_wait_box "$pid" 10

# The service goes away: the already-running balloon is the tray's own again.
e2e_stop "$dunst_pid"
service_gone() { ! service_up; }
e2e_wait_until 10 service_gone || e2e_fail "dunst did not leave the bus"
e2e_run_second 10
e2e_wait_balloon "$pid" 15 || e2e_fail "no balloon from the tray without the service"
e2e_near_tray "$pid" "$E2E_BALLOON" || e2e_fail "the balloon is away from the tray icon"
e2e_log "ok"
