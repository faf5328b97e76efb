#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Add name" saves the working playlist as playlist/name.m3u and says so in a
# message box; typing the name then plays the copy. Without a working playlist,
# or with a name that is no file name, it shows the failure message and makes
# nothing, also when a list of that name is left from before.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
program=$(cd "$E2E_PROGRAM_DIR" && pwd -P)
lists=$program/playlist
box_start

title="Zephyr V5.0"
# The messages are told apart by their size: both carry the same title, and a
# message box shows no text outside its own window.
add_and_close() {
  e2e_type_line "$1"
  e2e_wait_window_titled "$BOX_PID" "$title" || e2e_fail "no message after '$1'"
  MESSAGE_SIZE=$(xdotool getwindowgeometry "$E2E_WINDOW" | awk '/Geometry:/ { print $2 }')
  e2e_answer "$BOX_PID" "$title" ""
}

# No playlist folder, no working playlist.
add_and_close "Add party"
failure_size=$MESSAGE_SIZE
[[ ! -e $lists/party.m3u ]] || e2e_fail "a failed Add made party.m3u"

song=$(box_media "song one.mp3")
other=$(box_media "other.mp3")
mkdir -p "$lists"
printf '%s\r\n' "$song" "$other" >"$lists/playlist.m3u"
add_and_close "Add party"
[[ $MESSAGE_SIZE != "$failure_size" ]] || e2e_fail "Add with a working playlist showed the failure message"
cmp -s "$lists/playlist.m3u" "$lists/party.m3u" || e2e_fail "party.m3u is not a copy of the working playlist"

# The copy does not follow later changes of the working playlist.
printf '%s\r\n' "$other" >"$lists/playlist.m3u"
e2e_type_line "party"
box_wait_playing "$song"
e2e_wait_player "$BOX_PID" 10

# Failures: a name that is no plain file name, and a missing working playlist
# while party.m3u is left from before. Neither may touch any file.
add_and_close "ADD ../escaped"
e2e_assert_eq "$failure_size" "$MESSAGE_SIZE" "message size for a name with a slash"
[[ ! -e $program/escaped.m3u ]] || e2e_fail "Add wrote outside the playlist folder"
rm "$lists/playlist.m3u"
before=$(sha256sum <"$lists/party.m3u")
add_and_close "add party"
e2e_assert_eq "$failure_size" "$MESSAGE_SIZE" "message size without a working playlist"
e2e_assert_eq "$before" "$(sha256sum <"$lists/party.m3u")" "party.m3u after a failed Add"

# Each Add empties the line: Enter now opens nothing.
e2e_point_at_line
xdotool key Return
box_settle
e2e_assert_eq "settle-1"$'\n'-- "$(e2e_calls xdg-open)" "calls of xdg-open"
e2e_log "ok"
