# shellcheck shell=bash
# Where the checkout and the build folder are; ZEPHYR_BUILD_DIR overrides the latter.
ZEPHYR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZEPHYR_BUILD=${ZEPHYR_BUILD_DIR:-$ZEPHYR_ROOT/build}
