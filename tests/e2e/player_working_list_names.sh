#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The working playlist as the program writes it (full paths, CR LF) plays the
# very files it names: a line in the local encoding spoils none of the UTF-8
# lines beside it, a name ending in a space is not its trimmed twin, and a
# control byte in a name is kept.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"
media=$E2E_SCRATCH/media
for name in "歌 one.mp3" "歌.mp3" "tail.mp3"; do e2e_make_tone "$media/$name" 30; done
# Copies, as the encoder goes by the name's ending.
cp "$media/tail.mp3" "$media/tail.mp3 "
control=$media/$'\x01'control.mp3
cp "$media/tail.mp3" "$control"
mkdir -p "$E2E_PROGRAM_DIR/playlist"
working=$E2E_PROGRAM_DIR/playlist/playlist.m3u

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"

# 歌 in GB18030 is B8 E8.
printf '%s\r\n%s\xb8\xe8.mp3\r\n' "$media/歌 one.mp3" "$media/" >"$working"
e2e_type_into_box "$working"
e2e_wait_until 10 e2e_has_open "$pid" "$media/歌 one.mp3" ||
  e2e_fail "the UTF-8 entry beside a GB18030 line does not play"

printf '%s\r\n' "$media/tail.mp3 " >"$working"
e2e_type_into_box "$working"
e2e_wait_until 10 e2e_has_open "$pid" "$media/tail.mp3 " || e2e_fail "the name ending in a space does not play"
! e2e_has_open "$pid" "$media/tail.mp3" || e2e_fail "the trimmed twin plays in its place"

printf '%s\r\n' "$control" >"$working"
e2e_type_into_box "$working"
e2e_wait_until 10 e2e_has_open "$pid" "$control" || e2e_fail "the name holding a control byte does not play"
e2e_log "ok"
