#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display to show the box on (DISPLAY unset, or
# naming a display no server answers), Zephyr says so in one line and ends
# with status 1. A platform chosen by name without X11 (offscreen) goes on;
# a second copy hands its line to the running copy before any of this.
source "$(dirname "$0")/lib.sh"
e2e_setup --no-tray
screen=$DISPLAY

# A display number no X server here uses.
dead=
for ((n = 999; n > 100; n--)); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { dead=:$n; break; }
done

# with_display SCREEN PLATFORM COMMAND...: runs COMMAND with DISPLAY and
# QT_QPA_PLATFORM set to these ("" unsets them).
with_display() {
  local display=$1 platform=$2
  shift 2
  if [[ -n $display ]]; then export DISPLAY=$display; else unset DISPLAY; fi
  if [[ -n $platform ]]; then export QT_QPA_PLATFORM=$platform; else unset QT_QPA_PLATFORM; fi
  "$@"
  export DISPLAY=$screen QT_QPA_PLATFORM=xcb
}

# DISPLAY | QT_QPA_PLATFORM
cases=(
  ""      xcb
  ""      ""
  "$dead" xcb
  "$dead" ""
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  what="DISPLAY='${cases[i]}' QT_QPA_PLATFORM='${cases[i + 1]}'"
  with_display "${cases[i]}" "${cases[i + 1]}" e2e_run_second 20
  output=$(cat "$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log")
  e2e_assert_eq 1 "$E2E_SECOND_STATUS" "status with $what"
  [[ $output == *"no display to show the box on"* && $output != *$'\n'* ]] ||
    e2e_fail "with $what the program printed: $output"
done

# Offscreen needs no display: the copy starts up and opens its hand-over socket.
with_display "" offscreen e2e_start
offscreen=$E2E_LAST_PID
_socket_open() {
  e2e_alive "$offscreen" || return 99
  [[ -S $XDG_RUNTIME_DIR/Zephyr.FormDDE ]]
}
e2e_wait_until 20 _socket_open || e2e_fail "the offscreen copy did not start up"
e2e_stop "$offscreen"

# A running copy on the screen takes the line of a second copy that has none.
e2e_start_returning
pid=$E2E_LAST_PID
with_display "" xcb e2e_run_second 20 handed-over
e2e_assert_eq 0 "$E2E_SECOND_STATUS" "status of the second copy without a display"
e2e_focus_line
xdotool key Return
e2e_wait_call 10 xdg-open handed-over
e2e_alive "$pid" || e2e_fail "the running copy ended"
e2e_log "ok"
