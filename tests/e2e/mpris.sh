#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop media controls: the running program is the MPRIS2 player "Zephyr"
# on a private session bus, and the real playerctl steers it: status, pause and
# play, metadata of the playing song, a list opened by address with next and
# previous, seeking, volume, repeat and shuffle (stored as the tray menu
# stores them), and Quit ends the program as the menu's exit does.
# The test runs under a session bus of its own.
if [[ -z ${E2E_OWN_BUS:-} ]]; then
  E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
export DBUS_SESSION_BUS_ADDRESS=$bus

pc() { playerctl -p Zephyr "$@" 2>/dev/null; }
on_bus() { e2e_alive "$pid" || return 99; playerctl -l 2>/dev/null | grep -qx Zephyr; }
gone_from_bus() { ! playerctl -l 2>/dev/null | grep -qx Zephyr; }
status_is() { e2e_alive "$pid" || return 99; [[ $(pc status) == "$1" ]]; }
title_is() { e2e_alive "$pid" || return 99; [[ $(pc metadata xesam:title) == "$1" ]]; }
position_between() {
  e2e_alive "$pid" || return 99
  awk -v p="$(pc position)" -v lo="$1" -v hi="$2" 'BEGIN { exit !(p != "" && p >= lo && p <= hi) }'
}
engine_loaded() { grep -q libzephyr_mpv "/proc/$pid/maps"; }
# wait_for "WHAT FAILED" CHECK...: waits for CHECK, or fails saying what did not happen.
wait_for() {
  local what=$1; shift
  e2e_wait_until 10 "$@" || e2e_fail "$what (status '$(pc status)', title '$(pc metadata xesam:title)')"
}

media=$E2E_SCRATCH/media
e2e_make_tone "$media/my song.mp3" 30 "Song One" "Some Singer"
e2e_make_tone "$media/first.mp3" 30 "First"
e2e_make_tone "$media/second.mp3" 30 "Second"
printf '%s\n' "$media/first.mp3" "$media/second.mp3" >"$media/list.m3u"

e2e_write_settings "OneRun=1" "RPlay=False" "RndPlay=False"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_wait_until 10 on_bus || e2e_fail "Zephyr is not on the session bus: $(playerctl -l 2>&1)"

# Before anything plays the controls see a stopped player, and asking does
# not load the media engine.
e2e_assert_eq Stopped "$(pc status)" "status before anything plays"
e2e_assert_eq None "$(pc loop)" "loop status at start"
pc play || true
engine_loaded && e2e_fail "the media engine was loaded for the controls"

# A song typed into the box.
e2e_type_into_box "$media/my song.mp3"
wait_for "the typed song does not play" status_is Playing
wait_for "no title of the song" title_is "Song One"
e2e_assert_eq "Some Singer" "$(pc metadata xesam:artist)" "artist"
e2e_assert_eq "file://$media/my%20song.mp3" "$(pc metadata xesam:url)" "url"
length=$(pc metadata mpris:length)
((length > 29000000 && length < 31000000)) || e2e_fail "length of a 30 s song: $length us"
track_id() { local id; id=$(pc metadata mpris:trackid); echo "${id//\'/}"; }  # playerctl quotes object paths
[[ $(track_id) == /* ]] || e2e_fail "track id: $(track_id)"

pc pause
wait_for "pause did not pause" status_is Paused
pc play
wait_for "play did not resume" status_is Playing
pc play-pause
wait_for "play-pause did not pause" status_is Paused
pc play-pause
wait_for "play-pause did not resume" status_is Playing

pc position 20
wait_for "the seek did not land at 20 s" position_between 19.5 25

# A list opened by address: next and previous walk it.
pc open "file://$media/list.m3u"
wait_for "the opened list does not play its first song" title_is First
first_id=$(track_id)
pc next
wait_for "next did not go to the second song" title_is Second
[[ $(track_id) != "$first_id" ]] || e2e_fail "the track id stayed with the next song"
pc previous
wait_for "previous did not go back to the first song" title_is First

pc volume 0.4
e2e_assert_eq 0.400000 "$(pc volume)" "volume"

# Repeat and shuffle are stored as the tray menu stores them.
ini_is() { [[ $(e2e_ini_get "$1") == "$2" ]]; }
pc loop Playlist
e2e_wait_until 5 ini_is RPlay True || e2e_fail "loop Playlist: RPlay=$(e2e_ini_get RPlay)"
e2e_assert_eq Playlist "$(pc loop)" "loop status after Playlist"
pc loop Track
e2e_assert_eq Playlist "$(pc loop)" "loop status after Track (the nearest the player does)"
e2e_assert_eq True "$(e2e_ini_get RPlay)" "RPlay after Track"
pc shuffle On
e2e_wait_until 5 ini_is RndPlay True || e2e_fail "shuffle On: RndPlay=$(e2e_ini_get RndPlay)"
e2e_assert_eq On "$(pc shuffle)" "shuffle"
pc loop None
e2e_wait_until 5 ini_is RPlay False || e2e_fail "loop None: RPlay=$(e2e_ini_get RPlay)"
pc shuffle Off
e2e_wait_until 5 ini_is RndPlay False || e2e_fail "shuffle Off: RndPlay=$(e2e_ini_get RndPlay)"

# Quit: the program's exit, which stores the volume on the way out.
dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.Zephyr /org/mpris/MediaPlayer2 \
  org.mpris.MediaPlayer2.Quit >/dev/null || e2e_fail "Quit was not answered"
e2e_wait_until 10 _e2e_gone "$pid" || e2e_fail "Quit did not end the program"
gone_from_bus || e2e_fail "the name stayed on the bus"
e2e_assert_eq 40 "$(e2e_ini_get PlayerVolume)" "volume stored at exit"
e2e_log "ok"
