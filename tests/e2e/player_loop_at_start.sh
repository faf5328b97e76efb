#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "RPlay" = "True" at program start: the player window is created then, hidden
# (it takes its place from the settings as they were at start), and repeat is
# on, so a one-second file keeps playing past its end. Without the key the
# same file ends.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
song=$E2E_SCRATCH/media/one-second.mp3
e2e_make_tone "$song" 1

# still_playing_after SECONDS: the file is open (again) SECONDS from now; a
# repeat may close and open it between rounds, so a moment closed is allowed.
still_playing_after() {
  sleep "$1"
  e2e_wait_until 1 e2e_has_open "$pid" "$song"
}

e2e_write_settings "OneRun=1" "RPlay=True" "player.top=3000" "player.left=1500"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_no_player "$pid" || e2e_fail "the player window shows at start"
# Created at start, so a place stored now is not the one it shows at.
e2e_ini_set player.top 6000
e2e_ini_set player.left 6000
e2e_show_player "$pid"
e2e_assert_eq "100 200" "$(e2e_window_place "$E2E_PLAYER")" "place of the player created at start"

e2e_type_into_box "$song"
e2e_wait_until 10 e2e_has_open "$pid" "$song" || e2e_fail "the file does not play"
still_playing_after 3 && still_playing_after 2 || e2e_fail "a one-second file stopped although RPlay=True"
e2e_stop "$pid"

e2e_write_settings "OneRun=1" "player.top=3000" "player.left=1500"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_type_into_box "$song"
e2e_wait_until 10 e2e_has_open "$pid" "$song" || e2e_fail "the file does not play without RPlay"
e2e_wait_until 10 e2e_has_closed "$pid" "$song" || e2e_fail "a one-second file plays on without RPlay"
e2e_log "ok"
