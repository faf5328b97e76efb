#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a second start hands over to the running copy, whose box is hidden: a
# lyric file while nothing plays brings only the message; a media path plays
# (found under its stored letter case) without showing the box; a lyric file
# while a song plays is copied beside the song under the song's name; a name
# ending in .LRC is no lyric file and lands in the shown box's line.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
box_start
e2e_hide_box "$BOX_PID"

hand_over() {
  e2e_run_second 10 "\"$1\""
  ((E2E_SECOND_STATUS == 0)) || e2e_fail "the second copy ended with $E2E_SECOND_STATUS"
}
box_hidden() { [[ -z $(e2e_box_window "$BOX_PID") ]]; }

mkdir -p "$E2E_SCRATCH/lyrics"
lyrics=$E2E_SCRATCH/lyrics/words.lrc
printf '[00:01.00]first line\r\n[00:03.00]第二行\r\n' >"$lyrics"

note=$(e2e_text 提示： Note:)
hand_over "$lyrics"
e2e_wait_window_titled "$BOX_PID" "$note" || e2e_fail "a lyric file while nothing plays brought no message"
e2e_answer "$BOX_PID" "$note" ""
box_hidden || e2e_fail "the message showed the box"
box_player_shown && e2e_fail "the message showed the player window"

song=$(box_media "歌 one.mp3")
hand_over "$E2E_SCRATCH/MEDIA/歌 ONE.mp3"
box_wait_playing "$song"
e2e_wait_player "$BOX_PID" 10
box_hidden || e2e_fail "a handed-over song showed the box"

hand_over "$lyrics"
copied() { cmp -s "$lyrics" "${song%.mp3}.lrc"; }
e2e_wait_until 10 copied || e2e_fail "the lyric file was not copied beside the playing song"
[[ -z $(e2e_window_titled "$BOX_PID" "$note") ]] || e2e_fail "the message showed while a song plays"

capitals=$E2E_SCRATCH/lyrics/WORDS.LRC
cp "$lyrics" "$capitals"
hand_over "$capitals"
e2e_wait_box "$BOX_PID" 10
[[ -z $(e2e_calls xdg-open) ]] || e2e_fail "something was opened before Enter: $(e2e_calls xdg-open)"
e2e_point_at_line
xdotool key Return
e2e_wait_call 10 xdg-open "$capitals"
box_wait_playing "$song" 1
e2e_log "ok"
