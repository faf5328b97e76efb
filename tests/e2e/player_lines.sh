#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's title line and time line follow what plays: with nothing open
# the title line reads "Music Player" and the time line is empty; while a
# tagged file plays the title line shows its tags and the time line counts on;
# the next file's tags replace the title.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
# Short names, long tags: the title line shows the name until the tags are read.
first=$E2E_SCRATCH/media/a.mp3
second=$E2E_SCRATCH/media/b.mp3
e2e_make_tone "$first" 30 "Seabird over the harbour" "Tern"
e2e_make_tone "$second" 30 "Another song altogether" "Somebody Else"

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_show_player "$pid"
player=$E2E_PLAYER
shots=$E2E_SCRATCH/lines
mkdir -p "$shots"

# shot AREA NAME: a crop of the player window into a new file; prints the file.
shot() {
  local file
  file=$(mktemp "$shots/$2-XXXX.png")
  e2e_crop "$player" "$1" "$file" || e2e_fail "no picture of the player window"
  echo "$file"
}
title() { shot "$E2E_PLAYER_TITLE_AREA" title; }
time_line() { shot "$E2E_PLAYER_TIME_AREA" time; }
has_text() { e2e_share_above "$(e2e_light_share "$1")" 0.01; }
# tags_shown FILE: more text than "Music Player" (12 characters) by half.
tags_shown() { e2e_share_above "$(e2e_light_share "$1")" "$(awk -v s="$idle_share" 'BEGIN { print s * 1.5 }')"; }

idle_title=$(title)
has_text "$idle_title" || e2e_fail "no title line before anything plays"
idle_share=$(e2e_light_share "$idle_title")
has_text "$(time_line)" && e2e_fail "the time line shows text before anything plays"

e2e_type_into_box "$first"
e2e_wait_until 10 e2e_has_open "$pid" "$first" || e2e_fail "the typed file does not play"

time_shown() { LAST=$(time_line); has_text "$LAST"; }
e2e_wait_until 5 time_shown || e2e_fail "no time line while playing"
before=$LAST
time_moved() { LAST=$(time_line); e2e_differ "$before" "$LAST"; }
e2e_wait_until 5 time_moved || e2e_fail "the time line does not count on"

title_changed_from() {
  LAST=$(title)
  e2e_differ "$1" "$LAST" && tags_shown "$LAST"
}
e2e_wait_until 5 title_changed_from "$idle_title" || e2e_fail "the title line does not show the song's tags"
first_title=$LAST
e2e_screenshot first-song

e2e_type_into_box "$second"
e2e_wait_until 10 e2e_has_open "$pid" "$second" || e2e_fail "the second file does not play"
e2e_wait_until 5 title_changed_from "$first_title" || e2e_fail "the title line does not show the second song's tags"
e2e_log "ok"
