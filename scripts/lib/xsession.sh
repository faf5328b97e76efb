# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private X session for headless runs: Xvfb on a free display with its own
# authority cookie (only this user's clients get in), and a tray (trayer) so
# the program's tray icon has a place. Sourced by scripts/run.sh and the
# whole-program tests.

# Polls a command until it succeeds: zx_wait_until SECONDS COMMAND [ARGS...].
# Returns 1 when the time runs out, at once when the command returns 99 (the
# condition can no longer come true, e.g. the process it waits for has ended).
zx_wait_until() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds)) status
  while true; do
    status=0
    "$@" || status=$?
    ((status == 0)) && return 0
    ((status == 99 || SECONDS >= deadline)) && return 1
    sleep 0.05
  done
}

# Starts Xvfb with a fresh cookie in DIR: zx_start_xvfb DIR [GEOMETRY].
# Exports DISPLAY and XAUTHORITY, sets ZX_XVFB_PID.
zx_start_xvfb() {
  local dir=$1 geometry=${2:-1280x800x24}
  local cookie display ready
  mkdir -p "$dir"
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  export XAUTHORITY=$dir/Xauthority
  : >"$XAUTHORITY"
  chmod 600 "$XAUTHORITY"
  ready=$dir/xvfb.display
  for _ in $(seq 1 20); do
    display=$((100 + RANDOM % 800))
    [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]] && continue
    xauth -q -f "$XAUTHORITY" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"
    rm -f "$ready"
    # -noreset: without it the server resets whenever its last client leaves,
    # and a client connecting during the reset is turned away.
    Xvfb ":$display" -screen 0 "$geometry" -nolisten tcp -noreset -auth "$XAUTHORITY" \
      -displayfd 3 3>"$ready" >>"$dir/xvfb.log" 2>&1 &
    ZX_XVFB_PID=$!
    # The server writes its display number once it accepts clients, or dies
    # when the number was taken meanwhile.
    if zx_wait_until 15 _zx_xvfb_settled "$ready" && [[ -s $ready ]] &&
      DISPLAY=:$display zx_wait_until 10 _zx_display_answers; then
      export DISPLAY=:$display
      return 0
    fi
    zx_end "$ZX_XVFB_PID"
    ZX_XVFB_PID=""
  done
  echo "xsession: could not start Xvfb (see $dir/xvfb.log)" >&2
  return 1
}

_zx_display_answers() {
  kill -0 "$ZX_XVFB_PID" 2>/dev/null || return 99
  xdpyinfo >/dev/null 2>&1
}

_zx_xvfb_settled() {
  [[ -s $1 ]] || ! kill -0 "$ZX_XVFB_PID" 2>/dev/null
}

# Starts trayer at the top right and waits until its panel is mapped.
# Sets ZX_TRAYER_PID.
zx_start_trayer() {
  local log=${1:-/dev/null} try
  for try in 1 2 3; do
    trayer --edge top --align right --widthtype pixel --width 200 \
      --heighttype pixel --height 24 >>"$log" 2>&1 &
    ZX_TRAYER_PID=$!
    zx_wait_until 15 _zx_trayer_mapped && return 0
    echo "xsession: trayer did not come up (try $try)" >&2
    zx_end "$ZX_TRAYER_PID"
  done
  ZX_TRAYER_PID=""
  return 1
}

_zx_trayer_mapped() {
  kill -0 "$ZX_TRAYER_PID" 2>/dev/null || return 99
  [[ -n "$(xdotool search --onlyvisible --pid "$ZX_TRAYER_PID" 2>/dev/null)" ]]
}

# Saves the whole screen as PNG: zx_screenshot FILE.
zx_screenshot() {
  import -window root "$1"
}

# zx_end PID: asks a process to end, forces it after 5 s, and reaps it.
zx_end() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  if ! zx_wait_until 5 _zx_gone "$pid"; then
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null || true
  return 0
}

_zx_gone() { ! kill -0 "$1" 2>/dev/null; }

# Ends what zx_start_xvfb and zx_start_trayer started.
zx_stop() {
  local pid
  for pid in ${ZX_TRAYER_PID:-} ${ZX_XVFB_PID:-}; do
    zx_end "$pid"
  done
  ZX_TRAYER_PID=""
  ZX_XVFB_PID=""
}
