#!/usr/bin/env bash
# Configures (Ninja, into build/) and builds Zephyr with its tests.
# Extra arguments go to the build step, e.g. `scripts/build.sh --target Zephyr`.
set -euo pipefail
source "$(dirname "$0")/lib/paths.sh"

if [[ -f $ZEPHYR_BUILD/CMakeCache.txt ]]; then
  # Keep the generator the folder was made with.
  cmake -S "$ZEPHYR_ROOT" -B "$ZEPHYR_BUILD"
else
  cmake -S "$ZEPHYR_ROOT" -B "$ZEPHYR_BUILD" -G Ninja
fi
cmake --build "$ZEPHYR_BUILD" -j "$(nproc)" "$@"
