#!/usr/bin/env bash
# Builds and runs the benchmarks, printing each figure against its reference.
# Usage: bench/run.sh [build-folder]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2 --target bench_startup bench_settings $(cmake --build "$build" --target help | awk -F: '/^bench_/ {print $1}' | grep -v -e bench_startup -e bench_settings | tr '\n' ' ') >/dev/null

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run windir=$scratch/windir
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$windir" && mkdir -m 700 "$XDG_RUNTIME_DIR"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

echo "== settings"
"$build/bench/settings/bench_settings" --benchmark_min_time=0.2
echo "== start-up, memory, hand-over"
"$build/bench/startup/bench_startup"
for b in "$build"/bench/*/bench_*; do
  case $(basename "$b") in bench_startup|bench_settings|bench_bare_window) continue ;; esac
  echo "== $(basename "$b")"
  "$b"
done
echo "== playback memory and processor"
ZEPHYR_PROGRAM_DIR=$build/Zephyr bash "$here/bench/playback/playback_bench.sh"
