#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's full-screen button: with nothing open it does nothing; while a
# video plays the video fills the screen, Esc brings it back into the player
# window, and the video plays on all along.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
video=$E2E_SCRATCH/media/clip.mp4
e2e_make_video "$video" 30
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_show_player "$pid"
player=$E2E_PLAYER

# The full-screen window: a visible window of the process as large as the screen.
full_screen_window() {
  e2e_windows "$pid" | awk -v w="$screen_w" -v h="$screen_h" '$2 == w && $3 == h { print $1; exit }'
}
is_full_screen() { [[ -n $(full_screen_window) ]]; }
not_full_screen() { [[ -z $(full_screen_window) ]]; }

e2e_press "$player" "${E2E_PLAYER_MAX[@]}" 1
sleep 0.5 # a wrong full-screen window would show by now
not_full_screen || e2e_fail "the full-screen button acted with nothing open"

# Music mode (Ctrl+N) plays a line whatever its ending.
e2e_music_mode
e2e_type_into_box "$video"
e2e_wait_until 10 e2e_has_open "$pid" "$video" || e2e_fail "the video does not play"
# Once it plays, a small picture of the video shows in the player's strip.
e2e_wait_until 10 e2e_preview_shown "$pid" "$player" || e2e_fail "no video picture in the player window"

e2e_press "$player" "${E2E_PLAYER_MAX[@]}" 1
e2e_wait_until 10 is_full_screen || e2e_fail "Max while a video plays did not fill the screen"
full=$(full_screen_window)
# The test picture's colour bars fill the screen (yellow is one of them, an
# eighth of its width).
shows_video() { e2e_share_above "$(e2e_colour_share root ffff00)" 0.05; }
e2e_wait_until 10 shows_video || { e2e_screenshot full-screen; e2e_fail "the full-screen window shows no video"; }
[[ $(e2e_window_place "$full") == "0 0" ]] || e2e_fail "the full-screen window is at $(e2e_window_place "$full")"
e2e_screenshot full-screen

xdotool key Escape
e2e_wait_until 5 not_full_screen || e2e_fail "Esc did not leave full screen"
e2e_mapped "$player" || e2e_fail "the player window is gone after full screen"
e2e_has_open "$pid" "$video" || e2e_fail "the video stopped when full screen ended"
e2e_log "ok"
