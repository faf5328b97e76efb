#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer with ASan and UBSan, in build-asan/)
# and runs each one: first its past findings (fuzz/<name>/regressions/) as plain
# inputs, then fuzzing from its seeds (fuzz/<name>/corpus/) for SECONDS
# (default 30). A crash, a broken rule, a leak or a hang (one input over 10 s)
# fails the run; the input is kept in build-asan/fuzz/findings/<name>/.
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
# kills it) stay out of the system's temporary folder.
scratch=
trap '[[ -n $scratch ]] && rm -rf "$scratch"' EXIT

# Runs one target: its past findings, then fuzzing. Fails if either fails.
run_target() {
  local name=$1 binary=$2 max_len=$3 dir=$4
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
    echo "fuzz: $name: a past finding fails again (log: $log)" >&2
    tail -n 40 "$log" >&2
    return 1
  fi
  # New inputs go to the work folder, never into the checkout's seeds.
  if TMPDIR=$scratch "$binary" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    "$work" "$dir/corpus" >"$log" 2>&1 </dev/null; then
    echo "fuzz: $name: $(grep -m1 -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs in ${seconds} s, ${#regressions[@]} past findings pass"
  else
    echo "fuzz: $name: FAILED (log: $log, input in $findings/)" >&2
    tail -n 60 "$log" >&2
    return 1
  fi
}

failed=()
while read -r name binary max_len dir; do
  [[ " ${targets[*]} " == *" fuzz_$name "* ]] || continue
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-fuzz-$name.XXXXXX")
  run_target "$name" "$binary" "$max_len" "$dir" || failed+=("$name")
  rm -rf "$scratch"
  scratch=
done <"$list"

if ((${#failed[@]} > 0)); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
