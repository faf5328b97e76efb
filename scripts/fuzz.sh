#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer with ASan and UBSan, in build-asan/)
# and runs each one: first its past findings (fuzz/<name>/regressions/) as plain
# inputs, then fuzzing from its seeds (fuzz/<name>/corpus/) for SECONDS
# (default 30). A crash, a broken rule, a leak or a hang (one input over 10 s)
# fails the run; the input is kept in build-asan/fuzz/findings/<name>/.
# Targets run side by side, one a core (ZEPHYR_FUZZ_JOBS overrides how many at
# once; each may grow to 2 GiB, so no more than the free memory holds), and
# each still fuzzes for the whole SECONDS.
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/paths.sh"
source "$here/lib/sanitizers.sh"

seconds=${1:-30}
(($# > 0)) && shift
wanted=("$@")

"$here/install-deps.sh"
zs_configure
list=$ZEPHYR_SANITIZE_BUILD/fuzz/fuzzers.txt
targets=()
while read -r name _; do
  if ((${#wanted[@]} == 0)) || [[ " ${wanted[*]} " == *" $name "* ]]; then targets+=("fuzz_$name"); fi
done <"$list"
((${#targets[@]} > 0)) || { echo "fuzz: no target named ${wanted[*]}" >&2; exit 1; }
zs_build "${targets[@]}"

# Each target runs with a temporary folder of its own, removed when it ends:
# files and folders a target makes there (and leaves behind when an input
# kills it) stay out of the system's temporary folder. What a target says goes
# to a report of its own, printed in the list's order once all have ended.
reports=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-fuzz-reports.XXXXXX")
trap 'rm -rf "$reports"' EXIT

# Runs one target: its past findings, then fuzzing. Fails if either fails.
run_target() {
  local name=$1 binary=$2 max_len=$3 dir=$4 scratch=$5
  local findings=$ZEPHYR_SANITIZE_BUILD/fuzz/findings/$name
  local work=$ZEPHYR_SANITIZE_BUILD/fuzz/work/$name
  local log=$ZEPHYR_SANITIZE_BUILD/fuzz/$name.log
  mkdir -p "$findings" "$work"
  local options=(-max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/")

  local regressions
  shopt -s nullglob
  regressions=("$dir"/regressions/*)
  shopt -u nullglob
  if ((${#regressions[@]} > 0)) && ! TMPDIR=$scratch "$binary" "${options[@]}" "${regressions[@]}" >"$log" 2>&1 </dev/null; then
    echo "fuzz: $name: a past finding fails again (log: $log)"
    tail -n 40 "$log"
    return 1
  fi
  # New inputs go to the work folder, never into the checkout's seeds.
  if TMPDIR=$scratch "$binary" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    "$work" "$dir/corpus" >"$log" 2>&1 </dev/null; then
    echo "fuzz: $name: $(grep -m1 -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs in ${seconds} s, ${#regressions[@]} past findings pass"
  else
    echo "fuzz: $name: FAILED (log: $log, input in $findings/)"
    tail -n 60 "$log"
    return 1
  fi
}

# One target in the background, with its scratch folder and its report; its
# status lands beside the report.
start_target() {
  local name=$1
  (
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-fuzz-$name.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    status=0
    run_target "$@" "$scratch" >"$reports/$name.out" 2>&1 || status=$?
    echo "$status" >"$reports/$name.status"
  ) &
}

available_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
at_once=${ZEPHYR_FUZZ_JOBS:-$(nproc)}
by_memory=$((available_kib / (2 * 1024 * 1024)))
((by_memory < at_once)) && at_once=$by_memory
((at_once < 1)) && at_once=1

names=()
while read -r name binary max_len dir; do
  [[ " ${targets[*]} " == *" fuzz_$name "* ]] || continue
  while (($(jobs -rp | wc -l) >= at_once)); do wait -n || true; done
  names+=("$name")
  start_target "$name" "$binary" "$max_len" "$dir"
done <"$list"
wait

failed=()
for name in "${names[@]}"; do
  if [[ $(cat "$reports/$name.status" 2>/dev/null) == 0 ]]; then
    cat "$reports/$name.out"
  else
    cat "$reports/$name.out" >&2
    failed+=("$name")
  fi
done

if ((${#failed[@]} > 0)); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
