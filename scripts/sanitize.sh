#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UBSan (clang, build-asan/) and runs
# the unit and widget tests there; the whole-program tests and the package test
# (whose package must hold the plain build) stay in the normal build. Any sanitizer finding fails the run. Extra arguments go to ctest.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/paths.sh"
source "$here/lib/sanitizers.sh"

"$here/install-deps.sh"
zs_build
cd "$ZEPHYR_SANITIZE_BUILD"
# One test runs the process out of file descriptors on purpose, and UBSan needs
# one (a pipe) to check an object's type safely: it reports a false type error
# there, so that test runs in the normal build only.
ctest --output-on-failure -j "$(nproc)" --timeout 600 -LE 'e2e|package' \
  -E '^HandoverChannel\.WithNoFileDescriptorLeft' "$@"
