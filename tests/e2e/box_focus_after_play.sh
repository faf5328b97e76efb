#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A media line shows the player window, and the keyboard stays in the box's
# line: the next line typed runs. Both after a click into the line and after
# a click on the box's background. Under a window manager (E2E_WM) a newly
# mapped window would otherwise take the keyboard.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
song=$(box_media "tone.mp3")
box_start

# how the user puts the keyboard into the box | the line that follows
cases=(
  line "12345"
  body "1234567"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  how=${cases[i]} number=${cases[i + 1]}
  case $how in
  line) e2e_click_line ;;
  body) xdotool mousemove --window "$E2E_BOX" "${E2E_BOX_BODY[@]}" click 1 ;;
  esac
  # Typed where the keyboard is, without pointing at the line.
  xdotool type --delay 15 -- "$song"
  xdotool key Return
  e2e_wait_player "$BOX_PID"
  box_wait_playing "$song"
  # The pointer rests on the player window: keys that follow the pointer, or
  # a player that took the keyboard, would lose the line.
  xdotool mousemove --window "$E2E_PLAYER" "${E2E_PLAYER_BODY[@]}"
  xdotool type --delay 15 -- "$number"
  xdotool key Return
  e2e_wait_call 10 xdg-open "http://user.qzone.qq.com/$number"
  # The next round shows the player afresh.
  xdotool mousemove --window "$E2E_PLAYER" "${E2E_PLAYER_CLOSE[@]}" click 1
  e2e_wait_until 10 e2e_no_player "$BOX_PID" || e2e_fail "the close button left the player window"
done
e2e_log "ok"
