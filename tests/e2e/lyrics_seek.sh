#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A seek moves the lyrics with it: once a song's lyrics have shown a late line,
# the desktop's media controls (playerctl, over MPRIS) seek back to a second
# no line is at, and the line of the last tag before it shows at once, not the
# next tag's line when its second comes.
# The test runs under a session bus of its own.
if [[ -z ${E2E_OWN_BUS:-} ]]; then
  E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
export DBUS_SESSION_BUS_ADDRESS=$bus

e2e_write_settings "OneRun=1"
song=$E2E_SCRATCH/media/tern.mp3
e2e_make_tone "$song" 40 "Seabird" "Tern"
printf '[ti:Seabird]\r\n[00:01.00]first line\r\n[00:05.00]second line\r\n[00:08.00]third line\r\n' \
  >"$E2E_SCRATCH/media/tern.lrc"

QT_LOGGING_RULES="zephyr.lyrics.debug=true" e2e_start
pid=$E2E_LAST_PID
log=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
e2e_wait_box "$pid"
on_bus() { e2e_alive "$pid" || return 99; playerctl -l 2>/dev/null | grep -qx Zephyr; }
e2e_wait_until 10 on_bus || e2e_fail "Zephyr is not on the session bus: $(playerctl -l 2>&1)"

e2e_type_into_box "$song"
e2e_wait_until 10 e2e_has_open "$pid" "$song" || e2e_fail "the typed song does not play"
shown_lines() { sed -n 's/.*lyric line shown: //p' "$log"; }
shown() { shown_lines | grep -qx "$1"; }
e2e_wait_until 20 shown "third line" || e2e_fail "\"third line\" was not shown; log: $(grep lyric "$log" | tail -5)"

# Back to 3 s: between "first line" (1 s) and "second line" (5 s).
before=$(shown_lines | wc -l)
playerctl -p Zephyr position 3 || e2e_fail "the seek was not answered"
next_shown() { (($(shown_lines | wc -l) > before)); }
e2e_wait_until 10 next_shown || e2e_fail "nothing was shown after the seek"
after=$(shown_lines | sed -n "$((before + 1))p")
e2e_assert_eq "first line" "$after" "the line shown after seeking back to 3 s"
e2e_log "ok"
