#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the benchmarks, printing each figure against its reference.
# Every benchmark runs to its end, also when one before it failed; the run
# fails when a benchmark crashed or could not run, never on a figure.
# --quick (what CI runs): a few rounds each, so that a benchmark that no longer
# runs is seen; its figures are not worth comparing.
# Usage: bench/run.sh [--quick] [build-folder]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${1:-} == --quick ]]; then
  export ZEPHYR_BENCH_QUICK=1
  # Google Benchmark's own setting: each case for a hundredth of a second.
  export BENCHMARK_MIN_TIME=0.01
  shift
fi
quick=${ZEPHYR_BENCH_QUICK:-}
[[ $quick == 0 ]] && quick=
build=${1:-$here/build}
# scripts/build.sh configures the folder (keeping its generator) before the
# build step, so asking it for the target list also prepares the folder.
benches=$(ZEPHYR_BUILD_DIR=$build "$here/scripts/build.sh" --target help | awk -F: '/^bench_/ {print $1}')
# shellcheck disable=SC2086 # one target a word
ZEPHYR_BUILD_DIR=$build "$here/scripts/build.sh" --target $benches >/dev/null

scratch=$(mktemp -d)
# shellcheck source=../scripts/lib/xsession.sh
source "$here/scripts/lib/xsession.sh"
trap 'zx_stop; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run windir=$scratch/windir
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$windir" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# A private X server with its own cookie on a free display.
zx_start_xvfb "$scratch/x" || exit 1

failed=()
# bench TITLE COMMAND...: one benchmark under its title; one that fails is
# named at the end and the rest still run.
bench() {
  local title=$1 status=0
  shift
  echo "== $title"
  "$@" || status=$?
  if ((status != 0)); then
    echo "bench: \"$title\" failed with status $status" >&2
    failed+=("$title")
  fi
}

bench "settings" "$build/bench/settings/bench_settings" --benchmark_min_time="${BENCHMARK_MIN_TIME:-0.2}"
bench "start-up, memory, hand-over" "$build/bench/startup/bench_startup"
bench "start-up against the settings file's size" "$build/bench/startup/bench_settings_start"
for b in "$build"/bench/*/bench_*; do
  # CMake's generated folders (bench_*_autogen) match the pattern too.
  [[ -f $b && -x $b ]] || continue
  case $(basename "$b") in bench_startup | bench_settings | bench_settings_start | bench_bare_window | bench_bare_webview | bench_playlist_window) continue ;; esac
  bench "$(basename "$b")" "$b"
done
bench "the playlist window: filtering 100,000 entries, opening on 10,000" "$build/bench/player/bench_playlist_window"
export ZEPHYR_PROGRAM_DIR=$build/Zephyr
bench "playback memory and processor" bash "$here/bench/playback/playback_bench.sh"
bench "launch with a song to first audio" bash "$here/bench/firstaudio/firstaudio_bench.sh"
bench "the box's list beside rofi's" bash "$here/bench/launcher/launcher_rofi_bench.sh"
bench "the hot key and power saving" bash "$here/bench/tray/tray_bench.sh" ${quick:+5}
bench "the news window's start and memory" \
  env BARE_WEBVIEW="$build/bench/news/bench_bare_webview" bash "$here/bench/news/news_bench.sh"

if ((${#failed[@]} > 0)); then
  echo "bench: these did not run to their end: ${failed[*]}" >&2
  exit 1
fi
echo "bench: every benchmark ran to its end"
