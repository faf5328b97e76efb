#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the benchmarks, printing each figure against its reference.
# Usage: bench/run.sh [build-folder]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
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

echo "== settings"
"$build/bench/settings/bench_settings" --benchmark_min_time=0.2
echo "== start-up, memory, hand-over"
"$build/bench/startup/bench_startup"
echo "== start-up against the settings file's size"
"$build/bench/startup/bench_settings_start"
for b in "$build"/bench/*/bench_*; do
  # CMake's generated folders (bench_*_autogen) match the pattern too.
  [[ -f $b && -x $b ]] || continue
  case $(basename "$b") in bench_startup|bench_settings|bench_settings_start|bench_bare_window|bench_bare_webview|bench_playlist_window) continue ;; esac
  echo "== $(basename "$b")"
  "$b"
done
echo "== the playlist window: filtering 100,000 entries, opening on 10,000"
"$build/bench/player/bench_playlist_window"
echo "== playback memory and processor"
ZEPHYR_PROGRAM_DIR=$build/Zephyr bash "$here/bench/playback/playback_bench.sh"
echo "== launch with a song to first audio"
ZEPHYR_PROGRAM_DIR=$build/Zephyr bash "$here/bench/firstaudio/firstaudio_bench.sh"
echo "== the hot key and power saving"
ZEPHYR_PROGRAM_DIR=$build/Zephyr bash "$here/bench/tray/tray_bench.sh"
echo "== the news window's start and memory"
ZEPHYR_PROGRAM_DIR=$build/Zephyr BARE_WEBVIEW=$build/bench/news/bench_bare_webview bash "$here/bench/news/news_bench.sh"
