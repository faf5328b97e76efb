#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch with a song to first audio, as the user hears it: each player starts as
# a fresh process with the song on its command line, and the time runs until a
# private sound server (PulseAudio with a null sink, started here) reports that
# process's stream playing. Zephyr (on the private display, player window and
# all) against the mpv command line (`mpv --no-video`) and Audacious; rounds
# interleaved, medians, ratios. A reference that is not installed is skipped.
# Usage: ZEPHYR_PROGRAM_DIR=build/Zephyr bash bench/firstaudio/firstaudio_bench.sh [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=${1:-15}
# The whole-program test harness gives the private display and scratch home.
source "$here/../../tests/e2e/lib.sh"
source "$here/../../scripts/lib/pulse.sh"
E2E_NAME=firstaudio_bench
e2e_setup --no-tray
zp_start_pulse "$E2E_SCRATCH/logs/pulse.log" || e2e_fail "no sound server"
trap 'zp_stop; _e2e_cleanup' EXIT
e2e_write_settings "OneRun=1"
e2e_make_tone "$E2E_SCRATCH/song.mp3" 60

# Every change of a stream on the server, one line each, as it happens.
coproc EVENTS { LC_ALL=C exec pactl subscribe 2>/dev/null; }
drain_events() { while read -r -t 0.01 -u "${EVENTS[0]}" _; do :; done; }

players=(zephyr mpv)
command -v audacious >/dev/null && players+=(audacious) ||
  echo "Audacious: not installed, skipped (apt-get install audacious)"

launch() {  # launch PLAYER: starts it in a process group of its own; sets pid
  local log=$E2E_SCRATCH/logs/$1.log
  case $1 in
  zephyr) setsid "$E2E_PROGRAM" "$E2E_SCRATCH/song.mp3" >>"$log" 2>&1 </dev/null & ;;
  mpv) setsid mpv --no-video --no-config --really-quiet "$E2E_SCRATCH/song.mp3" >>"$log" 2>&1 </dev/null & ;;
  audacious) setsid audacious "$E2E_SCRATCH/song.mp3" >>"$log" 2>&1 </dev/null & ;;
  esac
  pid=$!
  E2E_PIDS+=("$pid")
}

# first_audio PLAYER: prints the milliseconds from its start to its stream playing.
first_audio() {
  local start now line
  drain_events
  start=$EPOCHREALTIME
  launch "$1"
  while true; do
    if ! read -r -t 20 -u "${EVENTS[0]}" line; then
      e2e_log "$1 (pid $pid): no playing stream within 20 s"
      e2e_stop "$pid"
      echo -1
      return
    fi
    now=$EPOCHREALTIME
    [[ $line == *sink-input* ]] && zp_playing_stream "$pid" && break
  done
  e2e_stop "$pid"
  awk -v a="$start" -v b="$now" 'BEGIN {printf "%.1f\n", (b - a) * 1000}'
}

median() { sort -g | awk '$1 >= 0 {v[n++] = $1} END {if (!n) print -1; else print (n % 2 ? v[int(n / 2)] : (v[n / 2 - 1] + v[n / 2]) / 2)}'; }

declare -A times
for p in "${players[@]}"; do first_audio "$p" >/dev/null; done  # warm-up: first runs write their settings
for ((r = 0; r < rounds; r++)); do
  # Who goes first turns each round.
  for ((i = 0; i < ${#players[@]}; i++)); do
    p=${players[(i + r) % ${#players[@]}]}
    times[$p]+="$(first_audio "$p") "
  done
done

declare -A med
for p in "${players[@]}"; do med[$p]=$(tr ' ' '\n' <<<"${times[$p]}" | grep . | median); done
printf 'launch with a song to first audio at the sound server (median of %d): Zephyr %.1f ms\n' "$rounds" "${med[zephyr]}"
printf '   mpv --no-video %.1f ms, Zephyr'\''s ratio %.2f (target <= 1.0)\n' "${med[mpv]}" \
  "$(awk -v a="${med[zephyr]}" -v b="${med[mpv]}" 'BEGIN {print a / b}')"
if [[ -n ${med[audacious]:-} ]]; then
  printf '   Audacious %.1f ms, Zephyr'\''s ratio %.2f (target <= 4)\n' "${med[audacious]}" \
    "$(awk -v a="${med[zephyr]}" -v b="${med[audacious]}" 'BEGIN {print a / b}')"
fi
