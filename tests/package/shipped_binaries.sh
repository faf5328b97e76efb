#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs and the engine module as they ship, in the build's program folder
# and as `cmake --install` lays them out in a scratch prefix: no library search
# path entry that is empty or relative (either would load libraries from the
# folder the program is started in), and every hardening-check feature on.
# Input: ZEPHYR_BUILD_DIR, a built tree; ZEPHYR_FORTIFIED=0 for a build without
# optimisation, which has no fortified calls (ctest sets both).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=elf_checks.sh
source "$here/elf_checks.sh"

: "${ZEPHYR_BUILD_DIR:?the build tree}"
for tool in readelf objdump hardening-check cmake; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-shipped.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# First the search path check itself, on small programs linked here with each
# kind of entry, as RUNPATH and as the older RPATH: it must tell them apart.
echo 'int main(void) { return 0; }' >"$scratch/empty.c"
while read -r expected entries; do
  for tags in --enable-new-dtags --disable-new-dtags; do
    "${CC:-cc}" "$scratch/empty.c" -o "$scratch/a.out" "-Wl,$tags" "-Wl,-rpath,$entries"
    result=pass
    check_search_path "$scratch/a.out" 2>/dev/null || result=fail
    [[ $result == "$expected" ]] ||
      { echo "the search path check gives $result for [$entries] ($tags), not $expected" >&2; exit 1; }
  done
done <<'CASES'
pass $ORIGIN/lib
pass /usr/lib/zephyr-desktop:$ORIGIN
fail $ORIGIN/lib:
fail :$ORIGIN/lib
fail /usr/lib::/opt/lib
fail lib
fail $ORIGIN/lib:../lib
CASES
cmake --install "$ZEPHYR_BUILD_DIR" --prefix "$scratch/usr" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; echo "cmake --install failed" >&2; exit 1; }

failed=0
# folder, then the files that must be in it
check_folder() {
  local folder=$1 file checked=0
  shift
  for file in "$@"; do
    [[ -f $folder/$file ]] || { echo "$folder/$file is missing" >&2; failed=1; }
  done
  while read -r file; do
    check_search_path "$file" || failed=1
    check_hardening "$file" || { echo "$file: hardening-check fails" >&2; failed=1; }
    checked=$((checked + 1))
  done < <(elf_files "$folder")
  echo "$folder: $checked ELF files checked"
}
check_folder "$ZEPHYR_BUILD_DIR/Zephyr" Zephyr lib/libzephyr_mpv.so skin/other/Bluebird
check_folder "$scratch/usr/lib/zephyr-desktop" Zephyr lib/libzephyr_mpv.so Bluebird
exit $failed
