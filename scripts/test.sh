#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test (unit, whole-program, and
# as root the Debian package's install on a fresh Debian root); then every
# benchmark once in its quick mode (bench/run.sh --quick); then the unit tests
# again under AddressSanitizer and UBSan (scripts/sanitize.sh; that build is
# made while the tests run) and each fuzz target for ZEPHYR_FUZZ_SECONDS
# (default 30, scripts/fuzz.sh, side by side).
# Extra arguments go to ctest, e.g. `scripts/test.sh -R e2e` or `-L e2e`, and
# run the normal build's tests alone.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/paths.sh"

"$here/install-deps.sh"
"$here/build.sh"
cd "$ZEPHYR_BUILD"
# A full run builds the clang sanitizer build meanwhile, at the lowest priority:
# the whole-program tests run one at a time and leave most cores idle.
sanitizer_build=
if (($# == 0)); then
  sanitizer_log=$ZEPHYR_BUILD/sanitizer-build.log
  # A process group of its own, so that a run ending early ends all of it.
  # shellcheck disable=SC2016 # expanded by the inner shell
  setsid nice -n 19 bash -c 'source "$1/lib/paths.sh"; source "$1/lib/sanitizers.sh"; zs_build' _ "$ZEPHYR_ROOT/scripts" \
    >"$sanitizer_log" 2>&1 </dev/null &
  sanitizer_build=$!
  trap '[[ -n $sanitizer_build ]] && kill -- "-$sanitizer_build" 2>/dev/null' EXIT
fi
# Whole-program tests hold a resource lock, so they run one at a time while
# unit tests fill the other cores.
if ! ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@"; then
  # A unit test that failed is final. A whole-program test drives a real X
  # server and can race it: it gets one more try, and the log names each one
  # that needed it, as a flake to look into.
  failed=$(cut -d: -f2- Testing/Temporary/LastTestsFailed.log)
  grep -qv '^e2e\.' <<<"$failed" && exit 1
  echo "test.sh: FLAKE: trying these whole-program tests once more: ${failed//$'\n'/ }"
  ctest --output-on-failure --timeout 300 --rerun-failed
fi
# A filtered run ends here; the full one runs the benchmarks once quickly, so
# that one that no longer runs is seen (figures are never judged here), then
# goes on to the clang builds.
(($# > 0)) && exit 0
"$ZEPHYR_ROOT/bench/run.sh" --quick "$ZEPHYR_BUILD"
if ! wait "$sanitizer_build"; then
  echo "test.sh: the sanitizer build failed; its log:" >&2
  tail -n 60 "$sanitizer_log" >&2
  exit 1
fi
sanitizer_build=
"$ZEPHYR_ROOT/scripts/sanitize.sh"
"$ZEPHYR_ROOT/scripts/fuzz.sh" "${ZEPHYR_FUZZ_SECONDS:-30}"
