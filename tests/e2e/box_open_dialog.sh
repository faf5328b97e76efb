#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+O opens a file dialog: a chosen media file plays at once without the
# player window being shown; any other file lands in the line for Enter;
# Cancel leaves the line as it was. The first dialog starts in the home folder
# (never the folder Zephyr was started from); the next starts where the last
# one was left, chosen or cancelled.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
box_start

# choose PATH: Ctrl+O, the path typed into the dialog's file name, Return.
choose() {
  box_open_dialog
  xdotool type --delay 15 -- "$1"
  xdotool key Return
  zx_wait_until 10 e2e_no_other_window "$BOX_PID" || e2e_fail "the dialog did not close after choosing $1"
}

# A bare name is looked up in the folder the dialog shows.
echo text >"$HOME/at-home.txt"
choose at-home.txt
e2e_point_at_line
xdotool key Return
e2e_wait_call 10 xdg-open "$HOME/at-home.txt"

tone=$(box_media TONE.MP3)
choose "$tone"
box_wait_playing "$tone"
box_player_shown && e2e_fail "a media file from the dialog showed the player window"

mkdir -p "$E2E_SCRATCH/docs"
for name in notes.txt clip.mP3; do
  file=$E2E_SCRATCH/docs/$name
  echo text >"$file"
  choose "$file"
  e2e_point_at_line
  xdotool key Return
  e2e_wait_call 10 xdg-open "$file"
done

# Cancel: the line keeps what was typed.
e2e_point_at_line
xdotool type --delay 15 -- "typed"
box_open_dialog
xdotool key Escape
zx_wait_until 10 e2e_no_other_window "$BOX_PID" || e2e_fail "Escape did not close the dialog"
e2e_point_at_line
xdotool key Return
e2e_wait_call 10 xdg-open typed
box_player_shown && e2e_fail "the player window showed"
e2e_assert_eq 4 "$(e2e_calls_count xdg-open)" "number of xdg-open calls"

# The cancelled dialog was left in docs/, where the last file was chosen.
echo text >"$E2E_SCRATCH/docs/again.txt"
choose again.txt
e2e_point_at_line
xdotool key Return
e2e_wait_call 10 xdg-open "$E2E_SCRATCH/docs/again.txt"
e2e_log "ok"
