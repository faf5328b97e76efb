#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source under src, tests, fuzz or bench is not laid out the
# way .clang-format says, and names each such file. The layout is pinned to
# clang-format 14: other versions break some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=${CLANG_FORMAT:-}
if [[ -z $formatter ]]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" > /dev/null; then
      formatter=$candidate
      break
    fi
  done
fi
if [[ -z $formatter ]]; then
  echo "check-format: clang-format (version 14) is not installed" >&2
  exit 1
fi
if ! "$formatter" --version | grep -q 'version 14\.'; then
  echo "check-format: $formatter is not version 14: $("$formatter" --version)" >&2
  exit 1
fi

files=()
while IFS= read -r -d '' f; do
  case $f in
    *.cpp | *.h | *.cc | *.hpp | *.c) [[ -f $f ]] && files+=("$f") ;;
  esac
done < <(git ls-files -z -- src tests fuzz bench 2>/dev/null ||
  find src tests fuzz bench -type f -print0)

# One run over all files; each misplaced line is reported as
# "FILE:LINE:COLUMN: error: code should be clang-formatted".
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -r "$formatter" --style=file --dry-run --Werror --ferror-limit=1 2>&1 || true)
if grep -q 'error:' <<< "$report" && ! grep -q 'clang-format-violations' <<< "$report"; then
  echo "check-format: $formatter failed:" >&2
  echo "$report" >&2
  exit 1
fi
mapfile -t unformatted < <(grep -- '-Wclang-format-violations' <<< "$report" | cut -d: -f1 | sort -u)

if ((${#unformatted[@]} > 0)); then
  echo "check-format: ${#unformatted[@]} of ${#files[@]} files need formatting ($formatter -i --style=file FILE):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "check-format: ${#files[@]} files are formatted"
