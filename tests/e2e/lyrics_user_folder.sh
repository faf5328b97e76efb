#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A song with no lyric file beside it shows the lines of
# ~/.lyrics/<artist> - <title>.lrc, found by its tags in any letter case, and
# moved by the file's [offset:] tag.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
song=$E2E_SCRATCH/media/plover.opus
e2e_make_tone "$song" 30 "Title" "Artist"
mkdir -p "$HOME/.lyrics"
# Tagged a second late: the offset brings each line a second sooner.
printf '[offset:+1000]\r\n[00:02.00]from the lyric folder\r\n[00:04.00]still from the folder\r\n' \
  >"$HOME/.lyrics/artist - TITLE.lrc"

QT_LOGGING_RULES="zephyr.lyrics.debug=true" e2e_start
pid=$E2E_LAST_PID
log=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
e2e_wait_box "$pid"

e2e_type_into_box "$song"
e2e_wait_until 10 e2e_has_open "$pid" "$song" || e2e_fail "the typed song does not play"
shown() { grep -q "lyric line shown: $1\$" "$log"; }
for line in "from the lyric folder" "still from the folder"; do
  e2e_wait_until 15 shown "$line" || e2e_fail "\"$line\" was not shown; log: $(grep lyric "$log" | tail -5)"
done
grep -q "^MusicPath=$HOME/.lyrics/Artist - Title\r\?$" "$(e2e_settings_file)" ||
  e2e_fail "MusicPath does not name the lyric folder's file: $(grep -a MusicPath "$(e2e_settings_file)")"
e2e_log "ok"
