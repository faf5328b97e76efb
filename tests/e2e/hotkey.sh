#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt+R from anywhere hides the shown box and shows the hidden one, also with
# NumLock or CapsLock on; Ctrl or Shift added make it another key. The memory
# trim that "开启加速" switches on leaves the program no larger than before.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1" "UpSpeed=True"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
place=$(e2e_window_place "$E2E_BOX")
# The pointer away from the box: the key is the desktop's, not the box's.
xdotool mousemove 630 470

box_hidden() { _e2e_box_hidden "$pid"; }
box_shown() { [[ -n $(e2e_box_window "$pid") ]]; }

# alt_r_toggles [LOCK]: Alt+R hides the box, Alt+R again brings it back, with LOCK on meanwhile.
alt_r_toggles() {
  local lock=${1:-}
  [[ -n $lock ]] && xdotool key "$lock"
  xdotool key alt+r
  e2e_wait_until 10 box_hidden || e2e_fail "Alt+R did not hide the box ${lock:+with $lock on}"
  xdotool key alt+r
  e2e_wait_until 10 box_shown || e2e_fail "Alt+R did not show the box ${lock:+with $lock on}"
  [[ -n $lock ]] && xdotool key "$lock"
  return 0
}
alt_r_toggles
e2e_wait_box "$pid" 10
e2e_assert_eq "$place" "$(e2e_window_place "$E2E_BOX")" "place of the box brought back"
alt_r_toggles Num_Lock
alt_r_toggles Caps_Lock

# Other chords are not the hot key: the box stays. A plain Alt+R afterwards
# still hides it, which also shows the chords were seen and let go.
for chord in ctrl+alt+r shift+alt+r alt+t; do
  xdotool key "$chord"
done
sleep 1
box_shown || e2e_fail "a chord other than Alt+R hid the box"
xdotool key alt+r
e2e_wait_until 10 box_hidden || e2e_fail "Alt+R after the other chords did not hide the box"

# The trim every 3 s: resident memory two trims later is no higher.
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
before=$(rss)
sleep 7
after=$(rss)
e2e_log "resident memory $before kB, two trims later $after kB"
((after <= before)) || e2e_fail "resident memory grew from $before to $after kB with trimming on"
e2e_log "ok"
