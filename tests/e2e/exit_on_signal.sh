#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A logout, a shutdown or `kill` ends the program as "退出程序" does: a SIGTERM,
# SIGINT or SIGHUP while a song plays leaves the lyric song forgotten
# (MusicPath "Close", so the same song shows its lyrics in the next session),
# the volume stored, the working playlist gone, and the program ended with
# status 0. A second signal right behind the first changes nothing.
source "$(dirname "$0")/lib.sh"
e2e_setup

media=$E2E_SCRATCH/media
e2e_make_tone "$media/song.mp3" 60 "Song"
printf '[00:00.00]la la\r\n' >"$media/song.lrc"
lyrics_loaded() { e2e_alive "$pid" || return 99; [[ $(e2e_ini_get MusicPath) == "$media/song" ]]; }

for signal in TERM INT HUP; do
  e2e_write_settings "OneRun=1" "MusicPath=" "PlayerVolume=35"
  mkdir -p "$E2E_PROGRAM_DIR/playlist"
  printf '%s\r\n' "$media/song.mp3" >"$E2E_PROGRAM_DIR/playlist/playlist.m3u"
  printf '%s\r\n' "$media/song.mp3" >"$E2E_PROGRAM_DIR/playlist/party.m3u"

  e2e_start "$media/song.mp3"
  pid=$E2E_LAST_PID
  e2e_wait_box "$pid"
  e2e_wait_until 20 lyrics_loaded || e2e_fail "SIG$signal: the song's lyrics were not loaded (MusicPath '$(e2e_ini_get MusicPath)')"

  kill "-$signal" "$pid"
  kill "-$signal" "$pid" 2>/dev/null || true  # the second finds the exit under way, or no process
  e2e_wait_until 20 _e2e_gone "$pid" || e2e_fail "SIG$signal did not end the program"
  wait "$pid" 2>/dev/null && status=0 || status=$?
  e2e_assert_eq 0 "$status" "exit status after SIG$signal"
  e2e_assert_eq Close "$(e2e_ini_get MusicPath)" "MusicPath after SIG$signal"
  e2e_assert_eq 35 "$(e2e_ini_get PlayerVolume)" "PlayerVolume after SIG$signal"
  [[ ! -e $E2E_PROGRAM_DIR/playlist/playlist.m3u ]] || e2e_fail "SIG$signal: the working playlist is still there"
  [[ -e $E2E_PROGRAM_DIR/playlist/party.m3u ]] || e2e_fail "SIG$signal: a named playlist went with it"
  e2e_log "SIG$signal ok"
done
e2e_log "ok"
