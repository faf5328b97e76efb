# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for the whole-program tests of the player window and the window
# frame: the video picture and popups of the player, dragging by a surface,
# how far a file has been read, window places and the box's music mode.
# Sourced after lib.sh.

# ---- what the process has open ------------------------------------------

# e2e_read_pos PID FILE: how far PID has read FILE (0 when it is not open).
e2e_read_pos() {
  local fd
  fd=$(e2e_fd_of "$1" "$2")
  [[ -n $fd ]] || { echo 0; return; }
  awk '/^pos:/ { print $2; exit }' "/proc/$1/fdinfo/$fd" 2>/dev/null || echo 0
}

# e2e_wait_reading_on PID FILE [SECONDS]: the read position of FILE grows
# beyond where it is now: playback goes on.
e2e_wait_reading_on() {
  local pid=$1 file=$2 seconds=${3:-10} from
  from=$(e2e_read_pos "$pid" "$file")
  ((from > 0)) || return 1
  e2e_wait_until "$seconds" _e2e_read_beyond "$pid" "$file" "$from"
}
_e2e_read_beyond() { (($(e2e_read_pos "$1" "$2") > $3)); }

# ---- windows ----------------------------------------------------------------

# e2e_video_preview PID PLAYER: the small picture of the video in the player's
# strip, a window named like the player and smaller than it ("" when none).
e2e_video_preview() {
  local w width height rest
  while read -r w width height rest; do
    ((w != $2 && width > 1 && width < E2E_BOX_WIDTH && height < E2E_BOX_HEIGHT)) || continue
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == "$E2E_PLAYER_TITLE" ]] && { echo "$w"; return; }
  done < <(e2e_windows "$1")
  return 0
}

# e2e_preview_shown PID PLAYER: the video picture shows in the player's strip.
e2e_preview_shown() {
  e2e_alive "$1" || return 99
  [[ -n $(e2e_video_preview "$1" "$2") ]]
}

# e2e_mapped WINDOW: the window is mapped (shown).
e2e_mapped() { [[ $(xwininfo -id "$1" 2>/dev/null) == *"Map State: IsViewable"* ]]; }
e2e_unmapped() { ! e2e_mapped "$1"; }

# e2e_window_place WINDOW: "X Y" of the window's top left on the screen.
e2e_window_place() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y)=')"
  echo "${X:-?} ${Y:-?}"
}

# e2e_wait_place WINDOW "X Y" [SECONDS]
e2e_wait_place() { e2e_wait_until "${3:-5}" _e2e_at_place "$1" "$2"; }
_e2e_at_place() { [[ $(e2e_window_place "$1") == "$2" ]]; }

# The place in twips as the settings file keeps it: "TOP LEFT".
e2e_twips_of_place() {
  local x y
  read -r x y <<<"$1"
  echo "$((y * 15)) $((x * 15))"
}

# e2e_saved_place TOPKEY LEFTKEY: "TOP LEFT" as stored.
e2e_saved_place() { echo "$(e2e_ini_get "$1") $(e2e_ini_get "$2")"; }

# e2e_type_into_box TEXT: types a line into the box and presses Enter, also
# after another window of the program took the keyboard.
e2e_type_into_box() {
  e2e_focus_line
  xdotool type --delay 15 -- "$1"
  xdotool key Return
}

# e2e_show_player PID: Ctrl+I in the box; sets E2E_PLAYER.
e2e_show_player() {
  e2e_box_chord i _e2e_has_player "$1" || e2e_fail "Ctrl+I did not show the player"
  E2E_PLAYER=$(e2e_player_window "$1")
}

# The mode caption shows text: white on the box's blue.
e2e_box_caption_shown() {
  e2e_crop "$E2E_BOX" "$E2E_BOX_CAPTION_AREA" "$E2E_SCRATCH/caption.png" &&
    e2e_share_above "$(e2e_light_share "$E2E_SCRATCH/caption.png")" 0.02
}

# e2e_music_mode [WHAT]: Ctrl+N switches the box's music mode on (its caption
# shows), so the next line plays whatever its ending.
e2e_music_mode() {
  e2e_box_caption_shown && e2e_fail "a mode is on already${1:+ ($1)}"
  e2e_box_chord n e2e_box_caption_shown || {
    e2e_screenshot no-music-mode
    e2e_fail "Ctrl+N did not switch the music mode on${1:+ ($1)}"
  }
}

# e2e_drag WINDOW X Y DX DY [BUTTON]: presses BUTTON (1) at X,Y inside the
# window, moves the pointer by DX,DY in five steps and lets go.
e2e_drag() {
  local w=$1 x=$2 y=$3 dx=$4 dy=$5 button=${6:-1} i
  xdotool mousemove --window "$w" "$x" "$y"
  xdotool mousedown "$button"
  for i in 1 2 3 4 5; do
    xdotool mousemove_relative -- $((dx / 5)) $((dy / 5))
    sleep 0.03
  done
  xdotool mousemove_relative -- $((dx - dx / 5 * 5)) $((dy - dy / 5 * 5))
  sleep 0.05
  xdotool mouseup "$button"
}

# e2e_press WINDOW X Y BUTTON: a click with BUTTON at X,Y without moving.
e2e_press() {
  xdotool mousemove --window "$1" "$2" "$3"
  xdotool click "$4"
}

# e2e_wait_popup PID [SECONDS]: waits for a popup (an override-redirect window
# of the process other than the box, the player and the tray icon); sets
# E2E_POPUP.
e2e_wait_popup() {
  E2E_POPUP=
  e2e_wait_until "${2:-5}" _e2e_has_popup "$1"
}
_e2e_has_popup() { E2E_POPUP=$(e2e_popups "$1" | head -n 1); [[ -n $E2E_POPUP ]]; }

e2e_popups() {
  local w _ width height rest
  while read -r w width height rest; do
    ((width > 64 || height > 64)) || continue
    [[ $width == "$E2E_BOX_WIDTH" && $height == "$E2E_BOX_HEIGHT" ]] && continue
    [[ $(xwininfo -id "$w" 2>/dev/null) == *"Override Redirect State: yes"* ]] && echo "$w"
  done < <(e2e_windows "$1")
}
e2e_no_popup() { [[ -z $(e2e_popups "$1") ]]; }

# e2e_close_popup PID: Escape, then waits until no popup is left.
e2e_close_popup() {
  xdotool key Escape
  e2e_wait_until 5 e2e_no_popup "$1" || e2e_fail "the popup menu did not close"
}

# e2e_music_menu_item PID DOWNS: opens the Music menu with a right press on
# the player's icon and chooses the item reached by DOWNS presses of Down
# (disabled items are passed over).
e2e_music_menu_item() {
  local pid=$1 downs=$2 i
  e2e_press "$E2E_PLAYER" "${E2E_PLAYER_ICON[@]}" 3
  e2e_wait_popup "$pid" || e2e_fail "no Music menu"
  for ((i = 0; i < downs; i++)); do xdotool key Down; done
  xdotool key Return
  e2e_wait_until 5 e2e_no_popup "$pid" || e2e_fail "the Music menu stayed open"
}

# e2e_ini_set KEY VALUE: changes (or adds) one key of section Option while the
# program runs; the file is replaced in one step, as the program does it.
e2e_ini_set() {
  local file tmp
  file=$(e2e_settings_file)
  tmp=$file.e2e-new
  awk -v key="$1" -v value="$2" '
    BEGIN { want = tolower(key) }
    { line = $0; sub(/\r$/, "", line) }
    /^[ \t]*\[/ { if (insec && !done) { print key "=" value; done = 1 }
                  s = line; sub(/^[ \t]*\[/, "", s); sub(/\].*$/, "", s); insec = (tolower(s) == "option"); print; next }
    insec && index(line, "=") {
      k = substr(line, 1, index(line, "=") - 1); gsub(/^ +| +$/, "", k)
      if (tolower(k) == want && !done) { print key "=" value; done = 1; next }
    }
    { print }
    END { if (!done) { if (!insec) print "[Option]"; print key "=" value } }' "$file" >"$tmp"
  mv "$tmp" "$file"
}
