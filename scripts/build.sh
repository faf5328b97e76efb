#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (Ninja, into build/) and builds Zephyr with its tests.
# Extra arguments go to the build step, e.g. `scripts/build.sh --target Zephyr`.
set -euo pipefail
source "$(dirname "$0")/lib/paths.sh"

# A warning is an error here, so none slips into what lands.
if [[ -f $ZEPHYR_BUILD/CMakeCache.txt ]]; then
  # Keep the generator the folder was made with.
  cmake -S "$ZEPHYR_ROOT" -B "$ZEPHYR_BUILD" -DZEPHYR_WERROR=ON
else
  cmake -S "$ZEPHYR_ROOT" -B "$ZEPHYR_BUILD" -G Ninja -DZEPHYR_WERROR=ON
fi
cmake --build "$ZEPHYR_BUILD" -j "$(nproc)" "$@"
