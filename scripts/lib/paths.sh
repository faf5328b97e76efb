# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034  # used by the scripts that source this file
# Where the checkout and the build folder are; ZEPHYR_BUILD_DIR overrides the latter.
ZEPHYR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZEPHYR_BUILD=${ZEPHYR_BUILD_DIR:-$ZEPHYR_ROOT/build}
