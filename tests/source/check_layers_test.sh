#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check on small trees: each kind of wrong include is reported with
# its file and line, and a tree that keeps the order passes.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.py
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
put() { mkdir -p "$(dirname "$tree/$1")" && printf '%s\n' "${@:2}" >"$tree/$1"; }

# A tree in order: downward includes, widgets in ui/, app and a main.cpp.
put text/Utf8.h '#pragma once'
put core/Effects.h '#include "text/Utf8.h"'
put player/MediaPlayer.h '#include "core/Effects.h"' '#include <QObject>'
put player/ui/PlayerWindow.h '#include "player/MediaPlayer.h"' '#include <QWidget>' '#include <QtWidgets/QLabel>'
put app/ZephyrApp.cpp '#include "player/ui/PlayerWindow.h"' '#include <QApplication>'
put news/main.cpp '#include <QApplication>'
python3 "$check" "$tree" || { echo "a tree in order was refused"; exit 1; }

# Each wrong include, and where it must be reported.
put platform/mpris/Service.cpp '' '#include "player/MediaPlayer.h"'
put lyrics/Follower.cpp '#include "tray/Tray.h"'
put skin/Frame.cpp '#include <QLabel>'
put player/Rules.cpp '#include "player/ui/PlayerWindow.h"'
put widgets/Odd.h '#pragma once'
expected=(
  "platform/mpris/Service.cpp:2: platform includes player/MediaPlayer.h, a higher layer"
  "lyrics/Follower.cpp:1: lyrics includes tray/Tray.h, a peer"
  "skin/Frame.cpp:1: a widget include (QLabel) outside a ui/ folder"
  "player/Rules.cpp:1: a rule file includes the window header player/ui/PlayerWindow.h"
  "widgets/Odd.h: the folder 'widgets' has no place in the layer order"
)
if out=$(python3 "$check" "$tree"); then
  echo "a tree with wrong includes passed"; exit 1
fi
for line in "${expected[@]}"; do
  grep -qxF "check-layers: $line" <<<"$out" || { echo "not reported: $line"; echo "$out"; exit 1; }
done
[[ $(grep -c '^check-layers: .*:' <<<"$out") -eq ${#expected[@]} ]] || { echo "more reported than expected:"; echo "$out"; exit 1; }
echo "check-layers fixture: ok"
