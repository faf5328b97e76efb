# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Checks of the ELF files Zephyr ships, shared by the build folder's test and
# the package test. Each check prints what is wrong and returns non-zero.

# The ELF files under a folder, one path a line.
elf_files() {
  local file magic
  while IFS= read -r -d '' file; do
    magic=$(LC_ALL=C head -c 4 "$file" 2>/dev/null | od -An -c | tr -d ' ')
    [[ $magic == '177ELF' ]] && printf '%s\n' "$file"
  done < <(find "$1" -type f -print0 | sort -z)
}

# The loader's search path of a file must not reach outside the system and the
# program's own folder: every RPATH or RUNPATH entry is absolute or starts at
# $ORIGIN. An empty entry (a doubled, leading or trailing ':') means the current
# folder, where anyone may have put a library of the same name.
check_search_path() {
  local file=$1 ok=0 tag value rest entry
  while read -r tag value; do
    rest=$value
    while :; do
      entry=${rest%%:*}
      case $entry in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        '') echo "$file: $tag [$value] has an empty entry, the current folder" >&2; ok=1 ;;
        *) echo "$file: $tag [$value] has the relative entry '$entry'" >&2; ok=1 ;;
      esac
      [[ $rest == *:* ]] || break
      rest=${rest#*:}
    done
  done < <(LC_ALL=C readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*: \[\(.*\)\]$/\1 \2/p')
  return $ok
}

# hardening-check on a file: PIE, stack protector, fortified libc calls
# (unless ZEPHYR_FORTIFIED=0, a build without optimisation), RELRO, BIND_NOW
# and, on x86, control flow protection. The report goes to stderr on failure.
check_hardening() {
  local file=$1 options=() report
  [[ ${ZEPHYR_FORTIFIED:-1} == 0 ]] && options+=(--nofortify)
  [[ $(uname -m) =~ ^(x86_64|i[3-6]86)$ ]] || options+=(--nocfprotection)
  if ! report=$(hardening-check "${options[@]}" "$file" 2>&1); then
    printf '%s\n' "$report" >&2
    return 1
  fi
}
