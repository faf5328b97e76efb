# shellcheck shell=bash
# Helpers for the command-box tests, on top of lib.sh: the box and the player
# window told apart by their titles (both are 340 x 100), what the program has
# open while it plays, modal windows by title, key chords and recorded calls.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BOX_PID=

# box_start [ARGS...]: a started copy with its box on screen; sets BOX_PID and
# E2E_BOX. The first-start balloon is kept out of the way.
box_start() {
  [[ -f $(e2e_settings_file) ]] || e2e_write_settings "OneRun=1"
  e2e_start "$@"
  BOX_PID=$E2E_LAST_PID
  e2e_wait_box "$BOX_PID"
  E2E_BOX=$(box_window_titled "$BOX_PID" Zephyr)
}

# box_window_titled PID TITLE: the visible window of the process with that
# title, larger than a tray icon ("" when none).
box_window_titled() { e2e_window_titled "$1" "$2"; }

_box_has_window_titled() {
  e2e_alive "$1" || return 99
  BOX_WINDOW=$(box_window_titled "$1" "$2")
  [[ -n $BOX_WINDOW ]]
}

# box_wait_window TITLE [SECONDS]: waits for a window of BOX_PID with that
# title; sets BOX_WINDOW. Returns 1 when none comes.
box_wait_window() {
  BOX_WINDOW=
  zx_wait_until "${2:-10}" _box_has_window_titled "$BOX_PID" "$1"
}

_box_no_window_titled() { [[ -z $(box_window_titled "$1" "$2") ]]; }

# box_wait_window_gone TITLE [SECONDS]
box_wait_window_gone() { zx_wait_until "${2:-10}" _box_no_window_titled "$BOX_PID" "$1"; }

box_player_shown() { [[ -n $(box_window_titled "$BOX_PID" "Music Player") ]]; }

# box_close_modal TITLE: Return on the modal window with that title (it holds
# the keyboard focus) and waits until it is gone.
box_close_modal() {
  box_wait_window "$1" 10 || e2e_fail "no window '$1' to close"
  xdotool mousemove --window "$BOX_WINDOW" 20 20
  xdotool key Return
  box_wait_window_gone "$1" 10 || e2e_fail "Return did not close '$1'"
}

# box_ctrl KEY: Ctrl+KEY on the line, pressed as a user does (Ctrl held while
# the key goes down), because the box judges keys on the live keyboard.
box_ctrl() {
  e2e_point_at_line
  # The box reads the keyboard as it is when the key arrives: hold the chord
  # the way a hand does, not for a few microseconds.
  xdotool keydown ctrl keydown "$1"
  sleep 0.15
  xdotool keyup "$1" keyup ctrl
}

# box_media NAME [SECONDS]: a real MP3 of a sine tone at $E2E_SCRATCH/media/NAME
# (NAME may lack the ending: the file is made as MP3 and renamed). Prints the
# path. Long enough by default that it is still playing when looked at.
box_media() {
  local name=$1 seconds=${2:-120} dir=$E2E_SCRATCH/media
  mkdir -p "$dir"
  ffmpeg -loglevel error -nostdin -y -f lavfi -i "sine=frequency=440:duration=$seconds" \
    -ac 1 -b:a 32k "$dir/.making.mp3" || e2e_fail "ffmpeg could not make $name"
  mv "$dir/.making.mp3" "$dir/$name"
  echo "$dir/$name"
}

# The regular files the process has open, one a line (what the player reads).
box_open_files() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [[ $target == /* && -f $target ]] && echo "$target"
  done
  return 0
}

_box_has_open() {
  e2e_alive "$BOX_PID" || return 99
  local open
  open=$(box_open_files "$BOX_PID")
  grep -qxF -- "$1" <<<"$open"
}

# box_wait_playing FILE [SECONDS]: waits until the program has FILE open.
box_wait_playing() {
  zx_wait_until "${2:-15}" _box_has_open "$1" ||
    e2e_fail "$1 is not being played; open files: $(box_open_files "$BOX_PID" | tr '\n' ' ')"
}

# box_playing_media: the open files under the scratch media folder.
box_playing_media() { box_open_files "$BOX_PID" | grep -F -- "$E2E_SCRATCH/media/" || true; }

# box_recorder NAME: a program NAME on PATH that records its arguments, one a
# line and "--" after each call, in calls/NAME.log (see e2e_calls).
box_recorder() { _e2e_stand_in "$1"; }

# box_calls_count TOOL: how many calls TOOL has recorded.
box_calls_count() { e2e_calls "$1" | grep -cx -- '--' || true; }

_box_has_call() {
  local tool=$1; shift
  local expected
  local entries
  expected=$(printf '%s\n' "$@"; printf -- '--')
  entries=$(_box_entries "$tool")
  grep -qxF -- "$(printf '%s' "$expected" | tr '\n' '\037')" <<<"$entries"
}

# The recorded calls of TOOL, one a line, their lines joined by \037.
_box_entries() {
  e2e_calls "$1" | awk 'BEGIN { ORS = "" } { print $0; if ($0 == "--") print "\n"; else print "\037" }'
}

# box_wait_call SECONDS TOOL ARG...: waits until TOOL was called with exactly
# these arguments.
box_wait_call() {
  local seconds=$1 tool=$2; shift 2
  zx_wait_until "$seconds" _box_has_call "$tool" "$@" ||
    e2e_fail "$tool was not called with [$*]; its calls: $(e2e_calls "$tool" | tr '\n' ' ')"
}

# box_expect_line LINE TOOL ARG...: types LINE, confirms it and waits until
# TOOL was called with exactly ARG...
box_expect_line() {
  local line=$1; shift
  e2e_type_line "$line"
  box_wait_call 10 "$@"
}

# box_settle: types a line only the browser rule takes and waits for it to
# reach xdg-open. Calls are made in the order lines are confirmed, so a line
# confirmed before this one that ran nothing has left no call by then.
BOX_SETTLE_COUNT=0
box_settle() {
  BOX_SETTLE_COUNT=$((BOX_SETTLE_COUNT + 1))
  box_expect_line "settle-$BOX_SETTLE_COUNT" xdg-open "settle-$BOX_SETTLE_COUNT"
}

# box_assert_calls TOOL EXPECTED: the whole call log of TOOL.
box_assert_calls() {
  e2e_assert_eq "$2" "$(e2e_calls "$1")" "calls of $1"
}

# Visible windows of BOX_PID besides the box, the player window and the tray
# icon (menus, dialogs, balloons).
box_popups() {
  local box player
  box=$(box_window_titled "$BOX_PID" Zephyr)
  player=$(box_window_titled "$BOX_PID" "Music Player")
  e2e_windows "$BOX_PID" | awk -v box="$box" -v player="$player" \
    '$1 != box && $1 != player && ($2 > 64 || $3 > 64) { print $1 }'
}

_box_has_popup() { [[ -n $(box_popups) ]]; }
_box_no_popup() { [[ -z $(box_popups) ]]; }

# box_menu N: opens the box menu "Zephyr" with the right button on the box's
# icon (0, 0 twips; 1095 x 375) and takes its Nth item with the keyboard.
box_menu() {
  local n=$1 i
  xdotool mousemove --window "$E2E_BOX" 20 12 click 3
  zx_wait_until 10 _box_has_popup || e2e_fail "the box menu did not open"
  for ((i = 0; i < n; i++)); do xdotool key Down; done
  xdotool key Return
  zx_wait_until 10 _box_no_popup || e2e_fail "the box menu did not close"
}
