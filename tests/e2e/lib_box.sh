# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for the command-box tests, on top of lib.sh: a started copy with its
# box, mode keys, test media, what it plays and the calls it makes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BOX_PID=

# box_start [ARGS...]: a started copy with its box on screen; sets BOX_PID and
# E2E_BOX. The first-start balloon is kept out of the way.
box_start() {
  [[ -f $(e2e_settings_file) ]] || e2e_write_settings "OneRun=1"
  e2e_start "$@"
  BOX_PID=$E2E_LAST_PID
  e2e_wait_box "$BOX_PID"
}

box_player_shown() { [[ -n $(e2e_player_window "$BOX_PID") ]]; }

# box_mode_key KEY: Ctrl+KEY switches a mode on, off or over, which the mode
# caption shows; held until the caption has changed (see e2e_box_chord).
box_mode_key() {
  local before=$E2E_SCRATCH/caption-before.png
  e2e_crop "$E2E_BOX" "$E2E_BOX_CAPTION_AREA" "$before" || e2e_fail "no picture of the mode caption"
  e2e_box_chord "$1" _box_caption_differs "$before" || {
    e2e_screenshot "no-mode-change-$1"
    e2e_fail "Ctrl+$1 did not change the mode caption"
  }
}

_box_caption_differs() {
  local now=$E2E_SCRATCH/caption-now.png
  e2e_crop "$E2E_BOX" "$E2E_BOX_CAPTION_AREA" "$now" && e2e_differ "$1" "$now"
}

# box_ctrl KEY: Ctrl+KEY on the line without clicking into it first, for keys
# that show nothing: Ctrl is held while the key goes down, as a hand does,
# because the box judges keys on the live keyboard.
box_ctrl() {
  e2e_point_at_line
  xdotool keydown ctrl keydown "$1"
  sleep 0.15
  xdotool keyup "$1" keyup ctrl
}

# box_open_dialog: Ctrl+O, held until the file dialog shows; sets BOX_DIALOG
# and gives the dialog the keyboard.
box_open_dialog() {
  e2e_box_chord o e2e_has_other_window "$BOX_PID" || e2e_fail "Ctrl+O opened no dialog"
  BOX_DIALOG=$(e2e_other_windows "$BOX_PID" | head -n 1)
  e2e_focus "$BOX_DIALOG"
  xdotool mousemove --window "$BOX_DIALOG" 100 100
}

# box_media NAME [SECONDS]: a real MP3 of a sine tone at $E2E_SCRATCH/media/NAME
# (NAME may lack the ending: the file is made as MP3 and renamed). Prints the
# path. Long enough by default that it is still playing when looked at.
box_media() {
  local name=$1 seconds=${2:-120} dir=$E2E_SCRATCH/media
  e2e_make_tone "$dir/.making.mp3" "$seconds"
  mv "$dir/.making.mp3" "$dir/$name"
  echo "$dir/$name"
}

_box_has_open() {
  e2e_alive "$BOX_PID" || return 99
  e2e_has_open "$BOX_PID" "$1"
}

# box_wait_playing FILE [SECONDS]: waits until the program has FILE open.
box_wait_playing() {
  zx_wait_until "${2:-15}" _box_has_open "$1" ||
    e2e_fail "$1 is not being played; open files: $(e2e_open_files "$BOX_PID" | tr '\n' ' ')"
}

# box_expect_line LINE TOOL ARG...: types LINE, confirms it and waits until
# TOOL was called with exactly ARG...
box_expect_line() {
  local line=$1; shift
  e2e_type_line "$line"
  e2e_wait_call 10 "$@"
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

# box_menu N: opens the box menu "Zephyr" with the right button on the box's
# icon and takes its Nth item with the keyboard.
box_menu() {
  local n=$1 i
  xdotool mousemove --window "$E2E_BOX" "${E2E_BOX_ICON[@]}" click 3
  zx_wait_until 10 e2e_has_other_window "$BOX_PID" || e2e_fail "the box menu did not open"
  for ((i = 0; i < n; i++)); do xdotool key Down; done
  xdotool key Return
  zx_wait_until 10 e2e_no_other_window "$BOX_PID" || e2e_fail "the box menu did not close"
}
