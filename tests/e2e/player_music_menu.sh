#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Music menu's commands on the real program: "打开URL(U)..." plays the
# address typed into its question; while a list plays, "保存正在播放的列表(S)"
# copies it into the playlist folder under the typed name, says so, and the
# name then plays the list from the box.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
media=$E2E_SCRATCH/media
e2e_make_tone "$media/by-address.mp3" 30
e2e_make_tone "$media/listed.mp3" 30
printf '#EXTM3U\r\n%s\r\n' "$media/listed.mp3" >"$media/list.m3u"
saved=$E2E_PROGRAM_DIR/playlist/Evening.m3u

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_show_player "$pid"

# The second item: "打开URL(U)...".
e2e_music_menu_item "$pid" 2
e2e_answer "$pid" "$(e2e_text "打开 URL" "Open URL")" "$media/by-address.mp3"
e2e_wait_until 10 e2e_has_open "$pid" "$media/by-address.mp3" || e2e_fail "the address typed into 打开 URL does not play"

# A list plays; the fourth item, "保存正在播放的列表(S)", is enabled now.
e2e_type_into_box "$media/list.m3u"
e2e_wait_until 10 e2e_has_open "$pid" "$media/listed.mp3" || e2e_fail "the list does not play"
e2e_music_menu_item "$pid" 4
e2e_answer "$pid" "$(e2e_text 保存播放列表 "Save Playlist")" "Evening"
e2e_answer "$pid" "Zephyr V5.0" ""
[[ -f $saved ]] || e2e_fail "no $saved"
cmp -s "$media/list.m3u" "$saved" || e2e_fail "$saved is not a copy of the playing list"

# The saved name plays the list from the box.
e2e_type_into_box "$media/by-address.mp3"
e2e_wait_until 10 e2e_has_open "$pid" "$media/by-address.mp3" || e2e_fail "the box does not play a file"
e2e_type_into_box "Evening"
e2e_wait_until 10 e2e_has_open "$pid" "$media/listed.mp3" || e2e_fail "the saved name does not play the list"
e2e_log "ok"
