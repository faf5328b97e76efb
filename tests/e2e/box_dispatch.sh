#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Typed lines with no mode: words and addresses go to the browser rule (here
# xdg-open, as no browser is set up), local paths to the file handler, QQ
# numbers to their space page, components to the registrar; short and long
# numbers and missing paths start nothing; the OK button confirms like Enter;
# media lines play in the player window.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
docs="$E2E_SCRATCH/docs folder"
mkdir -p "$docs"
echo notes >"$HOME/notes.txt"
box_start

qq=http://user.qzone.qq.com
# shellcheck disable=SC2088  # the box itself reads "~/"
cases=(
  # line                          what xdg-open is given
  "example.org/news"              "example.org/news"
  "notepad"                       "notepad"
  "http://example.com/a b?q=1&x=2" "http://example.com/a b?q=1&x=2"
  "song.mP3"                      "song.mP3"
  "$docs"                         "$docs"
  "~/notes.txt"                   "$HOME/notes.txt"
  "12345"                         "$qq/12345"
  "12345678"                      "$qq/12345678"
  "1234567890"                    "$qq/1234567890"
  "13812345678"                   "$qq/2712345678"
)
expected=
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  box_expect_line "${cases[i]}" xdg-open "${cases[i + 1]}"
  expected+="${cases[i + 1]}"$'\n'--$'\n'
done

# A component is registered through the Windows loader, its path one argument.
box_expect_line "$docs/ctl.dll" wine regsvr32 "$docs/ctl.dll"

# Lines that start nothing; the line after them is the next call of all.
for line in 1234 123456789012 "$E2E_SCRATCH/missing/file.txt"; do
  e2e_type_line "$line"
done
e2e_point_at_line
xdotool key Return
box_settle
expected+="settle-1"$'\n'--
box_assert_calls xdg-open "$expected"
e2e_assert_eq 1 "$(e2e_calls_count wine)" "calls of wine"

# The OK button confirms the line as Enter does,
# and empties it: a second click opens nothing.
e2e_point_at_line
xdotool type --delay 15 -- "by-button"
xdotool mousemove --window "$E2E_BOX" "${E2E_BOX_OK[@]}" click 1
e2e_wait_call 10 xdg-open by-button
xdotool click 1
box_settle
expected+=$'\n'"by-button"$'\n'--$'\n'"settle-2"$'\n'--
box_assert_calls xdg-open "$expected"

# A media line plays in the player window: a path as typed, "~/" in the home
# folder, "flac" as an ending without its dot.
box_player_shown && e2e_fail "the player window showed before anything played"
song=$(box_media "a song.MP3")
e2e_type_line "$song"
box_wait_playing "$song"
e2e_wait_player "$BOX_PID" 10
e2e_make_tone "$HOME/music/tone.flac" 120
# shellcheck disable=SC2088
e2e_type_line "~/music/tone.flac"
box_wait_playing "$HOME/music/tone.flac"
e2e_log "ok"
