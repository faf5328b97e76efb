#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory of Zephyr idle and with the player window playing, and the processor
# time it takes while a song plays with the player window hidden, then with
# lyrics following the song (window hidden, then shown), and with a lyric file
# of 10,000 lines against one of 120; the memory a lyric file costs. The mpv
# command line (`mpv --no-video`) and Audacious without its window
# (`audacious -H`) play the same song as references. All play to a private
# sound server with a null sink.
# Usage: ZEPHYR_PROGRAM_DIR=build/Zephyr bash bench/playback/playback_bench.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The whole-program test harness gives the private display, tray and scratch home.
source "$here/../../tests/e2e/lib.sh"
source "$here/../../scripts/lib/pulse.sh"
E2E_NAME=playback_bench
e2e_setup
zp_start_pulse "$E2E_SCRATCH/logs/pulse.log" || e2e_fail "no sound server"
trap 'zp_stop; _e2e_cleanup' EXIT

rss_mib() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# Processor time of all the process's threads in nanoseconds (the clock ticks of
# /proc/PID/stat are too coarse for a player that is idle most of the time).
cpu_ns() { cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {printf "%d", t}'; }

e2e_make_tone "$E2E_SCRATCH/song.mp3" 120
# Seconds over which the processor share is taken; a quick run (bench/run.sh
# --quick) only shows that the steps still work.
window=10
[[ ${ZEPHYR_BENCH_QUICK:-0} != 0 ]] && window=2

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
sleep 2
idle=$(rss_mib "$pid")

e2e_type_line "$E2E_SCRATCH/song.mp3"
e2e_wait_player "$pid" 20
sleep 3
playing=$(rss_mib "$pid")

# The player's minimise button hides it; the music plays on.
xdotool mousemove --window "$E2E_PLAYER" "${E2E_PLAYER_MINI[@]}" click 1
sleep 2
# cpu_share SECONDS: the program's processor time over the next SECONDS, in % of one core.
cpu_share() {
  local pid=${2:-$pid} t0 s0 t1 s1
  t0=$(cpu_ns "$pid"); s0=$(date +%s%N)
  sleep "$1"
  t1=$(cpu_ns "$pid"); s1=$(date +%s%N)
  awk -v t="$((t1 - t0))" -v ns="$((s1 - s0))" 'BEGIN {printf "%.2f", 100 * t / ns}'
}
cpu=$(cpu_share "$window")

# The same song with a lyric line every second: the ten-second check finds the
# file and the lines follow the song, first with the lyrics window hidden, then
# shown (Ctrl+L).
lrc_lines() { # COUNT: a line every second, the minutes counting on past 99
  local i
  for ((i = 0; i < $1; i++)); do printf '[%02d:%02d.00]line %d of the song\r\n' $((i / 60)) $((i % 60)) "$i"; done
}
before_lyrics=$(rss_mib "$pid")
lrc_lines 120 >"$E2E_SCRATCH/song.lrc"
sleep 11
with_lyrics=$(rss_mib "$pid")
hidden_lyrics_cpu=$(cpu_share "$window")
e2e_box_chord l e2e_wait_window_titled "$pid" LrcShow || e2e_fail "Ctrl+L did not show the lyrics window"
sleep 2
lyrics_cpu=$(cpu_share "$window")

# Another song, then its lyric file of 10,000 lines: what each tick costs must
# not grow with the file. The song plays before its file is written, so that
# the memory the file costs is told apart from the memory opening another
# song costs.
cp "$E2E_SCRATCH/song.mp3" "$E2E_SCRATCH/long.mp3"
e2e_type_line "$E2E_SCRATCH/long.mp3"
sleep 3
second_song=$(rss_mib "$pid")
lrc_lines 10000 >"$E2E_SCRATCH/long.lrc"
sleep 11
long_lyrics=$(rss_mib "$pid")
long_lyrics_cpu=$(cpu_share "$window")

e2e_stop "$pid"

# reference SECONDS COMMAND...: the resident memory (MiB) and processor share of
# a reference player playing the song, after SECONDS to settle.
reference() {
  local settle=$1 ref
  shift
  setsid "$@" "$E2E_SCRATCH/song.mp3" >>"$E2E_SCRATCH/logs/reference.log" 2>&1 </dev/null &
  ref=$!
  E2E_PIDS+=("$ref")
  zx_wait_until 20 zp_playing_stream "$ref" || e2e_fail "$1 did not play"
  sleep "$settle"
  printf '%s %s\n' "$(rss_mib "$ref")" "$(cpu_share "$window" "$ref")"
  e2e_stop "$ref"
}
read -r mpv_rss mpv_cpu < <(reference 3 mpv --no-video --no-config --really-quiet)
if command -v audacious >/dev/null; then
  read -r aud_rss aud_cpu < <(reference 3 audacious -H)
fi
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

printf 'resident memory: idle box %s MiB; with the player window created and playing %s MiB (ratio %.2f)\n' \
  "$idle" "$playing" "$(awk -v a="$playing" -v b="$idle" 'BEGIN {print a / b}')"
printf 'processor while a song plays with the player hidden: %s %% of one core (target < 2 %%)\n' "$cpu"
printf 'resident memory playing, before its lyric file is found: %s MiB; with its 120 lines loaded: %s MiB (%+.1f MiB)\n' \
  "$before_lyrics" "$with_lyrics" "$(awk -v a="$with_lyrics" -v b="$before_lyrics" 'BEGIN {print a - b}')"
printf 'resident memory with another song opened: %s MiB (%+.1f MiB); with its 10,000 lyric lines loaded: %s MiB (%+.1f MiB)\n' \
  "$second_song" "$(awk -v a="$second_song" -v b="$with_lyrics" 'BEGIN {print a - b}')" \
  "$long_lyrics" "$(awk -v a="$long_lyrics" -v b="$second_song" 'BEGIN {print a - b}')"
printf 'processor while its 120 lyric lines follow the song, lyrics window hidden: %s %% of one core (ratio to none %.2f)\n' \
  "$hidden_lyrics_cpu" "$(awk -v a="$hidden_lyrics_cpu" -v b="$cpu" 'BEGIN {print (b > 0 ? a / b : 0)}')"
printf 'processor while its lyrics show in the lyrics window: %s %% of one core (target < 3 %%)\n' "$lyrics_cpu"
printf 'processor with a 10,000-line lyric file shown: %s %% of one core (ratio to 120 lines %.2f, target <= 1.05)\n' \
  "$long_lyrics_cpu" "$(awk -v a="$long_lyrics_cpu" -v b="$lyrics_cpu" 'BEGIN {print (b > 0 ? a / b : 0)}')"
printf 'while playing, mpv --no-video: %s MiB (Zephyr'\''s ratio %s, target <= 1.2), %s %% of one core (ratio %s)\n' \
  "$mpv_rss" "$(ratio "$playing" "$mpv_rss")" "$mpv_cpu" "$(ratio "$cpu" "$mpv_cpu")"
if [[ -n ${aud_rss:-} ]]; then
  printf 'while playing, Audacious without its window: %s MiB (ratio %s), %s %% of one core (Zephyr'\''s ratio %s, target <= 1.0)\n' \
    "$aud_rss" "$(ratio "$playing" "$aud_rss")" "$aud_cpu" "$(ratio "$cpu" "$aud_cpu")"
else
  echo "Audacious: not installed, skipped (apt-get install audacious)"
fi
