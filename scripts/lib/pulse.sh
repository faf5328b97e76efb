# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private sound server for benchmarks: PulseAudio with one null sink,
# reachable only through its socket under the caller's XDG_RUNTIME_DIR, so
# players started after it play there and nothing reaches a real sound card.
# Sourced after scripts/lib/xsession.sh (it uses zx_wait_until and zx_end).

# zp_start_pulse LOG: starts the server and waits until it answers. Sets ZP_PID.
zp_start_pulse() {
  local log=$1
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null || {
    echo "pulse: pulseaudio or pactl missing (scripts/install-deps.sh installs them)" >&2
    return 1
  }
  [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR ]] || {
    echo "pulse: XDG_RUNTIME_DIR must be a private folder" >&2
    return 1
  }
  # -n: none of the machine's default.pa (no real devices, no bus modules).
  pulseaudio --daemonize=no -n --load=module-null-sink --load=module-native-protocol-unix \
    --exit-idle-time=-1 --disallow-exit --log-target=stderr >>"$log" 2>&1 </dev/null &
  ZP_PID=$!
  zx_wait_until 15 _zp_answers || {
    echo "pulse: the sound server did not come up (see $log)" >&2
    zx_end "$ZP_PID"
    ZP_PID=""
    return 1
  }
}

_zp_answers() {
  kill -0 "$ZP_PID" 2>/dev/null || return 99
  pactl info >/dev/null 2>&1
}

# zp_playing_stream PID: true when the server has a stream of process PID that
# is not corked, i.e. it is taking sound.
zp_playing_stream() {
  # Read in the C locale: on a Chinese desktop pactl names its fields in Chinese.
  LC_ALL=C pactl list sink-inputs 2>/dev/null | awk -v pid="$1" '
    /^Sink Input #/ { corked = ""; owner = "" }
    /^[ \t]*Corked:/ { corked = $2 }
    /application\.process\.id = / { gsub(/"/, "", $3); owner = $3 }
    corked == "no" && owner == pid { found = 1 }
    END { exit !found }'
}

zp_stop() {
  [[ -n ${ZP_PID:-} ]] && zx_end "$ZP_PID"
  ZP_PID=""
}
