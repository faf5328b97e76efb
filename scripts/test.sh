#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit and whole-program).
# Extra arguments go to ctest, e.g. `scripts/test.sh -R e2e` or `-L e2e`.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/paths.sh"

"$here/install-deps.sh"
"$here/build.sh"
cd "$ZEPHYR_BUILD"
# Whole-program tests hold a resource lock, so they run one at a time while
# unit tests fill the other cores.
ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@"
