#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Video output going away leaves the program whole: a video that plays to its
# end, and a player window closed while its video plays (the engine lets go of
# the video picture's window before that window goes), each leave the program
# running, and the next video plays in the player window again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
short=$E2E_SCRATCH/media/short.mp4
long=$E2E_SCRATCH/media/long.mp4
e2e_make_video "$short" 2
e2e_make_video "$long" 30

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"

# play_video FILE WHAT: music mode, the file typed, playing with its picture.
play_video() {
  e2e_music_mode "$2"
  e2e_type_into_box "$1"
  e2e_wait_player "$pid"
  e2e_wait_until 10 e2e_has_open "$pid" "$1" || e2e_fail "the video does not play ($2)"
  e2e_wait_until 10 e2e_preview_shown "$pid" "$E2E_PLAYER" || e2e_fail "no video picture in the player window ($2)"
}

# still_whole WHAT: the program runs on with its box, and its X connection
# holds (a lost connection ends it within a moment of the next request).
still_whole() {
  e2e_alive "$pid" || e2e_fail "the program ended ($1)"
  e2e_wait_box "$pid" 5
  e2e_box_caption_shown || true # a round trip through the program's windows
  e2e_alive "$pid" || e2e_fail "the program ended ($1)"
}

play_video "$short" "first video"
e2e_wait_until 15 e2e_has_closed "$pid" "$short" || e2e_fail "the 2-second video did not end"
still_whole "after a video ended"

for round in 1 2; do
  play_video "$long" "before close $round"
  e2e_press "$E2E_PLAYER" "${E2E_PLAYER_CLOSE[@]}" 1
  e2e_wait_until 5 e2e_no_player "$pid" ||
    e2e_fail "close1 did not close the player (round $round)$(e2e_alive "$pid" || echo ': the program ended')"
  e2e_wait_until 5 e2e_has_closed "$pid" "$long" || e2e_fail "the video plays on after close1 (round $round)"
  still_whole "after close1 during a video (round $round)"
done

play_video "$short" "after the player was closed twice"
e2e_log "ok"
