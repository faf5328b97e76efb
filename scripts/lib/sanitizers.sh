# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034  # used by the scripts that source this file
# The clang build with AddressSanitizer and UBSan that the sanitized unit tests
# and the fuzz targets share (one compile of everything serves both).
# ZEPHYR_SANITIZE_BUILD_DIR overrides its folder. Sourced after paths.sh.
ZEPHYR_SANITIZE_BUILD=${ZEPHYR_SANITIZE_BUILD_DIR:-$ZEPHYR_ROOT/build-asan}

# Every finding stops the process with a failing status. Leaks inside system
# libraries we cannot mend are listed in lsan.supp (third-party frames only).
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$ZEPHYR_ROOT/scripts/lsan.supp:print_suppressions=0

# Readable stack traces need the symbolizer of the same LLVM as the compiler.
zs_symbolizer=$(dirname "$(readlink -f "$(command -v clang++ || echo /usr/bin/clang++)")")/llvm-symbolizer
if [[ -x $zs_symbolizer ]]; then
  export ASAN_SYMBOLIZER_PATH=$zs_symbolizer UBSAN_SYMBOLIZER_PATH=$zs_symbolizer
fi

# Configures the folder, once.
zs_configure() {
  [[ -f $ZEPHYR_SANITIZE_BUILD/CMakeCache.txt ]] && return 0
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # -O1 with line tables: findings keep file and line, and the build and the
  # runs stay quick.
  cmake -S "$ZEPHYR_ROOT" -B "$ZEPHYR_SANITIZE_BUILD" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DZEPHYR_SANITIZE=ON -DZEPHYR_BUILD_FUZZERS=ON -DZEPHYR_BUILD_BENCHMARKS=OFF \
    "${launcher[@]}"
}

# Builds the given targets, or everything.
zs_build() {
  zs_configure
  local targets=() t
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$ZEPHYR_SANITIZE_BUILD" -j "$(nproc)" "${targets[@]}"
}
