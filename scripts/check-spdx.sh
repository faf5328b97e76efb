#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked source or script file does not name its license in its
# first lines, so a file copied in from elsewhere cannot slip in unlabelled.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=0
while IFS= read -r -d '' f; do
  case $f in
    *.cpp | *.h | *.c | *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt | .ci/run) ;;
    *) continue ;;
  esac
  [[ -f $f ]] || continue
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "check-spdx: no SPDX line: $f"
    missing=1
  fi
done < <(git ls-files -z 2>/dev/null || find . -type f -not -path './build*' -printf '%P\0')
exit "$missing"
