# shellcheck shell=bash
# shellcheck disable=SC2034 # the places below are used by the scripts that source this file
# Helpers for the whole-program tests of the player window and the window
# frame: real media made by ffmpeg, finding the player window and its popups,
# dragging by a surface, what the process has open, window properties and
# parts of screenshots. Sourced after lib.sh.

E2E_PLAYER_TITLE="Music Player"

# Places inside the two 340 x 100 windows (pixels from their top left),
# from the twips of their controls.
E2E_BOX_BODY=(170 92)        # free background below the text box
E2E_BOX_CAPTION=(120 18)     # mode caption Label4 (1150,150)
E2E_BOX_ICON=(30 12)         # icon Image2 (0,0; 1095 x 375)
E2E_BOX_MINI=(292 18)        # box: mini (4200,120)
E2E_BOX_CLOSE=(322 18)       # close1 (4650,120) in both windows
E2E_PLAYER_MINI=(265 18)     # player: mini (3800,120)
E2E_PLAYER_MAX=(292 18)      # Max (4200,120)
E2E_PLAYER_CLOSE=(322 18)
E2E_PLAYER_ICON=(15 15)      # Image1 (100,90; 300 x 300)
E2E_PLAYER_TITLE_AT=(120 16) # title line Label1 (405,160; 3255 wide)
E2E_PLAYER_BODY=(200 36)     # background between the title line and the transport bar
# The title line and the time line Label5 (3360,1080; 1455 x 255) as
# "WIDTHxHEIGHT+X+Y" for cropping.
E2E_PLAYER_TITLE_AREA=217x18+27+8
E2E_PLAYER_TIME_AREA=97x17+224+72

# e2e_player_setup: e2e_setup, and no autorepeat on the private X server.
e2e_player_setup() {
  e2e_setup "$@"
  python3 - <<'PY' || e2e_fail "could not switch autorepeat off"
import ctypes
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = x11.XOpenDisplay(None)
if not display:
    raise SystemExit(1)
x11.XAutoRepeatOff(ctypes.c_void_p(display))
x11.XCloseDisplay(ctypes.c_void_p(display))
PY
}

# ---- media ----------------------------------------------------------------

_e2e_ffmpeg() { ffmpeg -y -v error -nostdin "$@" </dev/null || e2e_fail "ffmpeg could not make ${*: -1}"; }

# e2e_make_tone FILE SECONDS [TITLE] [ARTIST]: a sine tone with its tags.
e2e_make_tone() {
  local file=$1 seconds=$2 title=${3:-} artist=${4:-}
  local tags=()
  [[ -n $title ]] && tags+=(-metadata "title=$title")
  [[ -n $artist ]] && tags+=(-metadata "artist=$artist")
  mkdir -p "$(dirname "$file")"
  _e2e_ffmpeg -f lavfi -i "sine=frequency=440:duration=$seconds" "${tags[@]}" "$file"
}

# e2e_make_wav FILE SECONDS: uncompressed audio; the engine reads it as it
# plays, so the read position of the open file shows that playback goes on.
e2e_make_wav() {
  mkdir -p "$(dirname "$1")"
  _e2e_ffmpeg -f lavfi -i "sine=frequency=440:duration=$2" -ar 44100 -ac 2 "$1"
}

# e2e_make_video FILE SECONDS: colour bars with a tone.
e2e_make_video() {
  mkdir -p "$(dirname "$1")"
  _e2e_ffmpeg -f lavfi -i "testsrc=size=160x120:rate=10:duration=$2" \
    -f lavfi -i "sine=frequency=440:duration=$2" -shortest "$1"
}

# ---- what the process has open ------------------------------------------

# e2e_fd_of PID FILE: the descriptor number under which PID holds FILE open
# (empty when it does not).
e2e_fd_of() {
  local pid=$1 file=$2 link fd
  for link in /proc/"$pid"/fd/*; do
    [[ $(readlink "$link" 2>/dev/null) == "$file" ]] || continue
    fd=${link##*/}
    echo "$fd"
    return 0
  done
}

# e2e_has_open PID FILE: PID holds FILE open (the engine plays it).
e2e_has_open() { [[ -n $(e2e_fd_of "$1" "$2") ]]; }
e2e_has_closed() {
  e2e_alive "$1" || return 99
  ! e2e_has_open "$1" "$2"
}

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
    ((w != $2 && width > 1 && width < 340 && height < 100)) || continue
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == "$E2E_PLAYER_TITLE" ]] && { echo "$w"; return; }
  done < <(e2e_windows "$1")
  return 0
}


# e2e_wait_player PID [SECONDS]: waits until the player window shows; sets E2E_PLAYER.
e2e_wait_player() {
  local pid=$1 seconds=${2:-15}
  e2e_wait_until "$seconds" _e2e_has_player "$pid" ||
    e2e_fail "no player window of pid $pid within $seconds s"
  E2E_PLAYER=$(e2e_player_window "$pid")
}
_e2e_has_player() {
  e2e_alive "$1" || return 99
  [[ -n $(e2e_player_window "$1") ]]
}
e2e_no_player() {
  e2e_alive "$1" || return 99
  [[ -z $(e2e_player_window "$1") ]]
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

# e2e_focus WINDOW: gives the window the keyboard. Without a window manager the
# keys follow the pointer only until some window takes the focus (the player
# does after a press on its title line, the full-screen video when it opens).
e2e_focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# e2e_focus_line: gives the box the keyboard and clicks into its text box, so
# the keys reach the line also before the box's own start-up focus step ran.
# (e2e_click_line only clicks, as a user does, and leaves the focus alone.)
e2e_focus_line() {
  e2e_focus "$E2E_BOX"
  e2e_point_at_line
  xdotool click 1
}

# e2e_type_into_box TEXT: types a line into the box and presses Enter, also
# after another window of the program took the keyboard.
e2e_type_into_box() {
  e2e_focus_line
  xdotool type --delay 15 -- "$1"
  xdotool key Return
}

# e2e_box_chord KEY COMMAND [ARGS...]: Ctrl+KEY in the box's text box, held
# until COMMAND succeeds (5 s a try). The box reads the live keyboard when
# it handles a key, as a user holds a chord; a chord let go at once may be up
# again by then. Autorepeat is off (e2e_player_setup), so holding sends one key.
# A chord that did nothing in 5 s is pressed once more: about once in a hundred
# runs, right after start-up, the one key press changed nothing (cause unknown).
e2e_box_chord() {
  local key=$1 status try
  shift
  for try in 1 2; do
    status=0
    e2e_focus_line
    xdotool keydown ctrl keydown "$key"
    e2e_wait_until 5 "$@" || status=$?
    xdotool keyup "$key" keyup ctrl
    ((status == 0)) && return 0
    e2e_log "Ctrl+$key did nothing in 5 s (try $try)"
  done
  return "$status"
}

# e2e_show_player PID: Ctrl+I in the box; sets E2E_PLAYER.
e2e_show_player() {
  e2e_box_chord i _e2e_has_player "$1" || e2e_fail "Ctrl+I did not show the player"
  E2E_PLAYER=$(e2e_player_window "$1")
}

# The mode caption (Label4, 1150,150) shows text: white on the box's blue.
e2e_box_caption_shown() {
  e2e_crop "$E2E_BOX" 100x20+76+10 "$E2E_SCRATCH/caption.png" &&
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
    [[ $width == 340 && $height == 100 ]] && continue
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


# e2e_wait_window_titled PID TITLE [SECONDS]: sets E2E_WINDOW.
e2e_wait_window_titled() {
  E2E_WINDOW=
  e2e_wait_until "${3:-10}" _e2e_has_window_titled "$1" "$2"
}
_e2e_has_window_titled() {
  e2e_alive "$1" || return 99
  E2E_WINDOW=$(e2e_window_titled "$1" "$2")
  [[ -n $E2E_WINDOW ]]
}
_e2e_no_window_titled() { [[ -z $(e2e_window_titled "$1" "$2") ]]; }

# e2e_answer PID TITLE TEXT: types TEXT into the dialog with that title and
# confirms it with Return (a message box is confirmed with TEXT empty).
e2e_answer() {
  local pid=$1 title=$2 text=$3
  e2e_wait_window_titled "$pid" "$title" || e2e_fail "no window \"$title\""
  e2e_focus "$E2E_WINDOW"
  xdotool mousemove --window "$E2E_WINDOW" 5 5
  [[ -n $text ]] && xdotool type --delay 15 -- "$text"
  xdotool key Return
  e2e_wait_until 10 _e2e_no_window_titled "$pid" "$title" || e2e_fail "Return did not close \"$title\""
}

# e2e_opacity WINDOW: _NET_WM_WINDOW_OPACITY as a number ("" when not set).
e2e_opacity() {
  xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | awk -F' = ' '/= / { print $2 }'
}

# The property value for an alpha 0..255 (0xffffffff is 255 * 16843009).
e2e_opacity_for_alpha() { echo $(($1 * 16843009)); }

# ---- pictures ---------------------------------------------------------------

# e2e_crop WINDOW AREA FILE: the part AREA ("WxH+X+Y") of the window as PNG.
e2e_crop() {
  import -window "$1" png:- 2>/dev/null | "$E2E_CONVERT" - -crop "$2" +repage "png:$3"
}

# e2e_light_share FILE: the share (0 to 1) of nearly white pixels: the white
# text of the title and time lines on the grey window.
e2e_light_share() {
  "$E2E_CONVERT" "$1" -alpha off -colorspace gray -threshold 92% -format '%[fx:mean]' info:
}

# e2e_differ FILE1 FILE2: the two pictures differ in more than a few pixels.
e2e_differ() {
  local n
  n=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1) || true
  n=${n%% *}
  [[ $n =~ ^[0-9.e+]+$ ]] && awk -v n="$n" 'BEGIN { exit !(n > 3) }'
}

# e2e_share_above SHARE LIMIT
e2e_share_above() { awk -v s="$1" -v l="$2" 'BEGIN { exit !(s > l) }'; }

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
