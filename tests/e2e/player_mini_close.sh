#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player window's minimise button hides it and the music plays on; its
# close button destroys it: playback stops, "MusicPath" becomes "Close" and
# the volume (restored from "PlayerVolume" at creation) is written back. The
# next Ctrl+I creates a fresh window with nothing open.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1" "PlayerVolume=35" "MusicPath=/somewhere/else"
song=$E2E_SCRATCH/media/long.wav
e2e_make_wav "$song" 60

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_type_into_box "$song"
e2e_wait_player "$pid"
player=$E2E_PLAYER
e2e_wait_until 10 e2e_has_open "$pid" "$song" || e2e_fail "the typed file does not play"
place=$(e2e_window_place "$player")

e2e_press "$player" "${E2E_PLAYER_MINI[@]}" 1
e2e_wait_until 5 e2e_unmapped "$player" || e2e_fail "mini did not hide the player"
e2e_wait_reading_on "$pid" "$song" || e2e_fail "the music stopped when the player was minimised"
e2e_mapped "$E2E_BOX" || e2e_fail "mini of the player hid the box"

e2e_show_player "$pid"
e2e_assert_eq "$player" "$E2E_PLAYER" "player window shown again"
e2e_assert_eq "$place" "$(e2e_window_place "$player")" "place of the player shown again"
e2e_wait_reading_on "$pid" "$song" || e2e_fail "the music stopped after the player was shown again"

e2e_press "$player" "${E2E_PLAYER_CLOSE[@]}" 1
e2e_wait_until 5 e2e_no_player "$pid" || e2e_fail "close1 did not close the player"
e2e_wait_until 5 e2e_has_closed "$pid" "$song" || e2e_fail "the music plays on after close1"
window_destroyed() { ! xwininfo -id "$player" >/dev/null 2>&1; }
e2e_wait_until 5 window_destroyed || e2e_fail "the closed player window still exists"
e2e_assert_eq Close "$(e2e_ini_get MusicPath)" "MusicPath after close1"
e2e_assert_eq 35 "$(e2e_ini_get PlayerVolume)" "PlayerVolume after close1"
e2e_alive "$pid" || e2e_fail "close1 of the player ended the program"
e2e_mapped "$E2E_BOX" || e2e_fail "close1 of the player hid the box"

# Created again: a new window, nothing playing.
e2e_show_player "$pid"
[[ $E2E_PLAYER != "$player" ]] || e2e_fail "Ctrl+I showed the closed window again"
e2e_has_open "$pid" "$song" && e2e_fail "the new player window plays the old file"
e2e_log "ok"
