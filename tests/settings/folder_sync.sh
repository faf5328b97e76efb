#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings write survives a power cut: after renaming the new file into place
# the writer flushes the folder, whose entry is what the rename changed.
# Usage: folder_sync.sh SETTINGS_WRITER
set -euo pipefail
writer=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export windir=$scratch/settings
mkdir -p "$windir"

# Tracing needs ptrace, which some containers forbid: skip there.
strace -qq -o /dev/null true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }

# LeakSanitizer cannot run under ptrace; a sanitized writer keeps its other checks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -qq -e trace=openat,rename,renameat,renameat2,fsync -o "$scratch/trace" "$writer" 0 3 >/dev/null
awk -v folder="$windir" '
  # The descriptor each open of the settings folder returned.
  /openat\(/ && /O_DIRECTORY/ && index($0, "\"" folder "\"") { n = split($0, w, " = "); opened[w[n] + 0] = 1 }
  /rename(at2?)?\(/ && / = 0$/ { renames++; pending = 1 }
  /fsync\(/ { fd = $0; sub(/.*fsync\(/, "", fd); sub(/\).*/, "", fd); if (pending && (fd in opened)) { synced++; pending = 0 } }
  END {
    printf "%d renames, %d followed by a flush of the folder\n", renames, synced
    exit !(renames == 3 && synced == 3)
  }' "$scratch/trace"
