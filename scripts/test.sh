#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test (unit, whole-program, and
# as root the Debian package's install on a fresh Debian root);
# then the unit tests again under AddressSanitizer and UBSan (scripts/sanitize.sh)
# and each fuzz target for ZEPHYR_FUZZ_SECONDS (default 30, scripts/fuzz.sh).
# Extra arguments go to ctest, e.g. `scripts/test.sh -R e2e` or `-L e2e`, and
# run the normal build's tests alone.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/paths.sh"

"$here/install-deps.sh"
"$here/build.sh"
cd "$ZEPHYR_BUILD"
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
# A filtered run ends here; the full one goes on to the clang builds.
(($# > 0)) && exit 0
"$ZEPHYR_ROOT/scripts/sanitize.sh"
"$ZEPHYR_ROOT/scripts/fuzz.sh" "${ZEPHYR_FUZZ_SECONDS:-30}"
