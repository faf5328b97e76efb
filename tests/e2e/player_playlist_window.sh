#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Music menu's "播放列表" opens the playlist window on the working
# playlist; Delete removes the selected entry from the window, from the file
# and from the list that plays, while the playing entry goes on playing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
media=$E2E_SCRATCH/media
for name in one.opus two.ogg three.m4a; do e2e_make_tone "$media/$name" 60; done
mkdir -p "$E2E_PROGRAM_DIR/playlist"
working=$E2E_PROGRAM_DIR/playlist/playlist.m3u
printf '%s\r\n%s\r\n%s\r\n' "$media/one.opus" "$media/two.ogg" "$media/three.m4a" >"$working"

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_type_into_box "$working"
e2e_wait_until 10 e2e_has_open "$pid" "$media/one.opus" || e2e_fail "the working playlist does not play"
e2e_show_player "$pid"

# The Music menu's sixth item (the list-saving ones are on while a list plays).
e2e_music_menu_item "$pid" 6
e2e_wait_window_titled "$pid" "$(e2e_text 播放列表 Playlist)" || e2e_fail "the Music menu's \"播放列表\" showed no playlist window"
list=$E2E_WINDOW
e2e_screenshot playlist-window

# The second entry: a click on the first, Down, Delete.
e2e_focus "$list"
xdotool mousemove --window "$list" 60 44 click 1
xdotool key Down Delete
expected=$(printf '%s\r\n%s\r\n' "$media/one.opus" "$media/three.m4a")
file_matches() { [[ $(cat "$working") == "$expected" ]]; }
e2e_wait_until 10 file_matches || e2e_fail "the working playlist holds: $(cat -A "$working")"
e2e_has_open "$pid" "$media/one.opus" || e2e_fail "the playing entry stopped when another was removed"
e2e_log "ok"
