#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A song with a lyric file beside it shows its lines in time: typed into the
# box it plays, the lyric file is found in its first seconds, and the box's
# lyric line and the lyrics window (Ctrl+L) follow the playing second. A
# second copy that hands over another lyric file while the song plays loads
# it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
song=$E2E_SCRATCH/media/tern.mp3
e2e_make_tone "$song" 30 "Seabird" "Tern"
printf '[ti:Seabird]\r\n[00:01.00]first line\r\n[00:03.00]second line\r\n[00:05.00]third line\r\n[00:07.00]fourth line\r\n' \
  >"$E2E_SCRATCH/media/tern.lrc"
printf '[00:09.00]handed over line\r\n[00:10.00]handed over line\r\n[00:11.00]handed over line\r\n' \
  >"$E2E_SCRATCH/media/other.lrc"

QT_LOGGING_RULES="zephyr.lyrics.debug=true" e2e_start
pid=$E2E_LAST_PID
log=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
e2e_wait_box "$pid"

e2e_type_into_box "$song"
e2e_wait_until 10 e2e_has_open "$pid" "$song" || e2e_fail "the typed song does not play"

shown() { grep -q "lyric line shown: $1\$" "$log"; }
for line in "first line" "second line" "third line"; do
  e2e_wait_until 12 shown "$line" || e2e_fail "\"$line\" was not shown in time; log: $(grep lyric "$log" | tail -5)"
done
# The lines come in file order, each once it is due.
order=$(sed -n 's/.*lyric line shown: //p' "$log" | head -3 | tr '\n' '|')
[[ $order == "first line|second line|third line|" ]] || e2e_fail "lines shown out of order: $order"

# The lyrics window shows them too: Ctrl+L in the box opens it.
e2e_box_chord l e2e_wait_window_titled "$pid" LrcShow || e2e_fail "Ctrl+L did not show the lyrics window"
lyrics=$E2E_WINDOW
# Its middle line (the current one) shows white text on the window's dark face.
current_shown() {
  e2e_crop "$lyrics" 321x13+8+58 "$E2E_SCRATCH/current.png" &&
    e2e_share_above "$(e2e_light_share "$E2E_SCRATCH/current.png")" 0.01
}
e2e_wait_until 10 current_shown || e2e_fail "the lyrics window shows no current line"
e2e_screenshot lyrics-window

# A second copy hands over another lyric file while the song plays.
e2e_run_second 10 "$E2E_SCRATCH/media/other.lrc"
e2e_wait_until 15 shown "handed over line" || e2e_fail "the handed-over lyric file is not shown"
e2e_log "ok"
