#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Typed lines ending in the open audio formats (Ogg, Opus, AAC) play in the
# player window, each a real file of its format made by ffmpeg.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
box_start

for name in tone.ogg tone.oga tone.opus tone.m4a tone.aac; do
  e2e_make_tone "$E2E_SCRATCH/media/$name" 120
  e2e_type_line "$E2E_SCRATCH/media/$name"
  box_wait_playing "$E2E_SCRATCH/media/$name"
done
e2e_wait_player "$BOX_PID" 10
e2e_log "ok"
