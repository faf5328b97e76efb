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
  local file=$1 options=(--nofortify) report ok=0
  if ! is_x86; then
    options+=(--nocfprotection)
  elif ! start_files_cf_marked; then
    options+=(--nocfprotection)
    check_branch_targets "$file" || ok=1
  fi
  if ! report=$(hardening-check "${options[@]}" "$file" 2>&1); then
    printf '%s\n' "$report" >&2
    ok=1
  fi
  if [[ ${ZEPHYR_FORTIFIED:-1} != 0 ]]; then
    check_fortified "$file" || ok=1
  fi
  return $ok
}

# Fortification turns a libc call into its checked form where the compiler
# knows the size of the destination; printf-like calls always. memcpy, memmove
# and memset into memory of a size known only to the running program stay
# plain calls (the C++ library's strings and containers copy that way), so a
# file whose only unprotected calls are those has nothing left to fortify,
# and hardening-check's "only unprotected functions found" is no fault there.
check_fortified() {
  local report verdict function others=()
  report=$(hardening-check -v --nopie --nostackprotector --norelro --nobindnow --nocfprotection "$1" 2>&1) || true
  verdict=$(sed -n 's/^ *Fortify Source functions: //p' <<<"$report")
  case $verdict in
    yes* | unknown*) return 0 ;;
    'no, only unprotected functions found!')
      while read -r function; do
        [[ $function =~ ^(memcpy|memmove|memset)$ ]] || others+=("$function")
      done < <(sed -n 's/^\s*unprotected: //p' <<<"$report")
      ((${#others[@]} == 0)) && return 0
      echo "$1: not fortified: ${others[*]}" >&2 ;;
    *) echo "$1: Fortify Source functions: $verdict" >&2 ;;
  esac
  return 1
}

is_x86() { [[ $(uname -m) =~ ^(x86_64|i[3-6]86)$ ]]; }

# The linker marks a file as control flow protected (what hardening-check
# looks for) only when every object in it is marked, the C library's start
# files too. Debian 12's are not, so no program linked there gets the mark, the
# system's own neither.
start_files_cf_marked() {
  local crti
  crti=$("${CXX:-c++}" -print-file-name=crti.o 2>/dev/null) || return 1
  LC_ALL=C readelf -n "$crti" 2>/dev/null | grep -q 'x86 feature: IBT'
}

# Then the compiler's part is checked instead: -fcf-protection starts every
# function that may be reached by an indirect branch with endbr64. A program
# built without it has only the few that the start files bring (two here);
# ours have thousands.
check_branch_targets() {
  local count
  count=$(LC_ALL=C objdump -d --no-show-raw-insn "$1" | grep -c 'endbr64' || true)
  if ((count < 16)); then
    echo "$1: $count endbr64 branch targets, so not built with -fcf-protection" >&2
    return 1
  fi
}
