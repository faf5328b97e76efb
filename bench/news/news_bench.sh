#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bluebird from its start to the news page uncovered, on a page served from
# this machine, against a bare web view showing the same page (median of five
# starts each, after one start of each to warm the disk cache), and the
# resident memory of both with the page shown: the program alone and with the
# browser's helper processes.
# Usage: ZEPHYR_PROGRAM_DIR=build/Zephyr BARE_WEBVIEW=build/bench/news/bench_bare_webview bash bench/news/news_bench.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck disable=SC2034 # read by e2e_setup
E2E_EXECUTABLE=skin/other/Bluebird
# The whole-program test harness gives the private display and scratch home.
source "$here/../../tests/e2e/lib.sh"
E2E_NAME=news_bench
e2e_setup --no-tray
# Root cannot run the browser's sandbox; the same for both programs.
export QTWEBENGINE_DISABLE_SANDBOX=1 QT_LOGGING_RULES="zephyr.news.debug=true"
: "${BARE_WEBVIEW:?the bare web view program (bench_bare_webview)}"
runs=5
# A quick run (bench/run.sh --quick) only shows that the steps still work.
[[ ${ZEPHYR_BENCH_QUICK:-0} != 0 ]] && runs=2

site=$E2E_SCRATCH/site
mkdir -p "$site"
printf '<!DOCTYPE html><html><head><title>Bluebird</title></head><body style="margin:0;background:#3a6ea5;color:white"><h1>News</h1>%s</body></html>\n' \
  "$(for i in $(seq 1 40); do printf '<p>Line %d of the news.</p>' "$i"; done)" >"$site/index.html"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
setsid python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >"$E2E_SCRATCH/logs/http.log" 2>&1 &
E2E_PIDS+=($!) # its own process group, so e2e_stop ends it
url=http://127.0.0.1:$port/
served() { curl -fsS "$url" >/dev/null 2>&1; }
e2e_wait_until 10 served || e2e_fail "the local web server did not start"

# Resident memory in MiB of a process, and of it with all its descendants.
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
descendants() {
  local c
  for c in $(ps -o pid= --ppid "$1" 2>/dev/null); do echo "$c"; descendants "$c"; done
}
tree_rss_mib() {
  local total=0 p
  for p in $1 $(descendants "$1"); do total=$((total + $(rss_kib "$p"))); done
  awk -v k="$total" 'BEGIN {printf "%.1f", k / 1024}'
}

# start_ms LINE PROGRAM...: sets RUN_MS, the milliseconds from the start to LINE
# on its standard error, and leaves the program running as RUN_PID.
start_ms() {
  local line=$1; shift
  RUN_LOG=$E2E_SCRATCH/logs/run-$RANDOM.log
  local t0 t1
  t0=$(date +%s%N)
  BLUEBIRD_NEWS_URL=$url setsid "$@" >"$RUN_LOG" 2>&1 </dev/null &
  RUN_PID=$!
  E2E_PIDS+=("$RUN_PID")
  until grep -qF -- "$line" "$RUN_LOG"; do
    e2e_alive "$RUN_PID" || e2e_fail "$1 ended before \"$line\""
    (($(date +%s%N) - t0 < 60000000000)) || e2e_fail "$1: no \"$line\" within 60 s"
    sleep 0.01
  done
  t1=$(date +%s%N)
  RUN_MS=$(((t1 - t0) / 1000000))
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

bluebird=$E2E_PROGRAM_DIR/skin/other/Bluebird
measure() { # NAME LINE PROGRAM...: sets MS and RSS_* of the last start
  local name=$1 line=$2 times=() i
  shift 2
  start_ms "$line" "$@"
  e2e_stop "$RUN_PID"
  for ((i = 0; i < runs; i++)); do
    start_ms "$line" "$@"
    times+=("$RUN_MS")
    if ((i == runs - 1)); then
      sleep 3
      RSS_SELF=$(awk -v k="$(rss_kib "$RUN_PID")" 'BEGIN {printf "%.1f", k / 1024}')
      RSS_ALL=$(tree_rss_mib "$RUN_PID")
    fi
    e2e_stop "$RUN_PID"
  done
  MS=$(printf '%s\n' "${times[@]}" | median)
  e2e_log "$name: ${times[*]} ms"
}

measure Bluebird "zephyr.news: news page shown" "$bluebird"
bb_ms=$MS bb_self=$RSS_SELF bb_all=$RSS_ALL
measure "bare web view" "page shown" "$BARE_WEBVIEW" "$url"
printf 'start to the page shown: Bluebird %s ms, bare web view %s ms (ratio %.2f, target <= 1.2)\n' \
  "$bb_ms" "$MS" "$(awk -v a="$bb_ms" -v b="$MS" 'BEGIN {print a / b}')"
printf 'resident memory with the page shown: Bluebird %s MiB (%s MiB with the browser processes), bare web view %s MiB (%s MiB)\n' \
  "$bb_self" "$bb_all" "$RSS_SELF" "$RSS_ALL"
