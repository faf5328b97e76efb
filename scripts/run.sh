#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Zephyr. Arguments are passed to
# the program (one path or address). Without a display the program runs under a
# private Xvfb with a tray, and a screenshot is saved to build/screenshot.png.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/paths.sh"

"$here/install-deps.sh"
# Only the programs: a test that does not build yet must not keep them from running.
"$here/build.sh" --target Zephyr
if cmake --build "$ZEPHYR_BUILD" --target help | grep -qE '(^|\.\.\. )Bluebird(:|$)'; then
  cmake --build "$ZEPHYR_BUILD" --target Bluebird
fi
program=$ZEPHYR_BUILD/Zephyr/Zephyr

if [[ -n ${DISPLAY:-} ]]; then
  exec "$program" "$@"
fi

source "$here/lib/xsession.sh"
session=$(mktemp -d)
zephyr_pid=
finish() {
  set +e
  [[ -n $zephyr_pid ]] && zx_end "$zephyr_pid"
  zx_stop
  rm -rf "$session"
}
trap finish EXIT
trap 'exit 130' INT TERM

zx_start_xvfb "$session"
zx_start_trayer "$session/trayer.log"
echo "run: no display; Zephyr runs on a private Xvfb ($DISPLAY)"
DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:} "$program" "$@" &
zephyr_pid=$!

box_shown() {
  kill -0 "$zephyr_pid" 2>/dev/null || return 99
  [[ -n "$(xdotool search --onlyvisible --pid "$zephyr_pid" 2>/dev/null)" ]]
}
if ! zx_wait_until 20 box_shown; then
  if ! kill -0 "$zephyr_pid" 2>/dev/null; then
    wait "$zephyr_pid" && status=0 || status=$?
    zephyr_pid=
    echo "run: Zephyr ended (status $status) before showing a window" >&2
    exit 1
  fi
  echo "run: Zephyr showed no window within 20 s" >&2
fi
# Let the first paint and the start-up balloon land before the picture.
sleep 2
zx_screenshot "$ZEPHYR_BUILD/screenshot.png"
echo "run: screenshot saved to $ZEPHYR_BUILD/screenshot.png"
