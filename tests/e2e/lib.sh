# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034 # the places below are used by the scripts that source this file
# Harness for whole-program tests: each test script sources this file, calls
# e2e_setup and then drives the real Zephyr on a private Xvfb with xdotool.
#
# Everything lives in one scratch folder: HOME, the XDG folders, windir (so
# Zephyr.dat), a copy of the program folder, logs and screenshots. Stand-ins for
# xdg-open and wine on PATH record each call instead of opening anything.
# The scratch folder is removed at the end unless the test failed or
# ZEPHYR_E2E_KEEP=1 is set.
#
# Input: ZEPHYR_PROGRAM_DIR, the built program folder (ctest sets it).

set -euo pipefail

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../scripts/lib/xsession.sh
source "$E2E_HERE/../../scripts/lib/xsession.sh"

: "${ZEPHYR_PROGRAM_DIR:=$E2E_HERE/../../build/Zephyr}"

# The box and the player window are 5100 x 1500 twips.
E2E_BOX_WIDTH=340
E2E_BOX_HEIGHT=100
E2E_PLAYER_TITLE="Music Player"

# Places inside the two 340 x 100 windows (pixels from their top left),
# from the twips of their controls.
E2E_BOX_BODY=(170 92)        # free background below the text box
E2E_BOX_LINE=(135 66)        # middle of the text box (300,840; 3450 x 310)
E2E_BOX_OK=(288 67)          # OK button (3840,840; 975 x 325)
E2E_BOX_CAPTION=(120 14)     # mode caption Label4 (1150; on the title's baseline)
E2E_BOX_ICON=(30 12)         # icon Image2 (0,0; 1095 x 375)
E2E_BOX_MINI=(292 18)        # box: mini (4200,120)
E2E_BOX_CLOSE=(322 18)       # close1 (4650,120) in both windows
E2E_PLAYER_MINI=(265 18)     # player: mini (3800,120)
E2E_PLAYER_MAX=(292 18)      # Max (4200,120)
E2E_PLAYER_CLOSE=(322 18)
E2E_PLAYER_ICON=(15 15)      # Image1 (100,90; 300 x 300)
E2E_PLAYER_TITLE_AT=(120 16) # title line Label1 (405,160; 3255 wide)
E2E_PLAYER_BODY=(200 36)     # background between the title line and the transport bar
# The title line and the time line Label5 (3360,945; 1455 x 300) as
# "WIDTHxHEIGHT+X+Y" for cropping, and the box's mode caption.
E2E_PLAYER_TITLE_AREA=217x18+27+8
E2E_PLAYER_TIME_AREA=97x20+224+63
E2E_BOX_CAPTION_AREA=100x20+76+4

E2E_NAME=$(basename "$0" .sh)
# ImageMagick's own convert, not a wrapper that may stand before it on PATH.
E2E_CONVERT=convert
command -v convert-im6.q16 >/dev/null && E2E_CONVERT=convert-im6.q16
E2E_SCRATCH=
E2E_PROGRAM=          # the Zephyr executable the helpers start
E2E_PIDS=()           # process groups of every copy started in the background
E2E_LAST_PID=
E2E_STARTS=0

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*" >&2; }

# e2e_text ZH EN: a text as the program shows it in the test's language: EN on
# an English desktop (E2E_LANG=en...), the Chinese source text ZH otherwise.
e2e_text() {
  if [[ ${E2E_LANG:-} == en* ]]; then
    printf '%s\n' "$2"
  else
    printf '%s\n' "$1"
  fi
}

e2e_fail() {
  e2e_log "FAIL: $*"
  exit 1
}

# e2e_setup [--no-tray]: scratch folder, private X server (and tray) without
# autorepeat, clean environment, recording stand-ins, and a copy of the
# program folder.
e2e_setup() {
  local tray=1
  [[ ${1:-} == --no-tray ]] && tray=0

  # E2E_EXECUTABLE: the program the test drives, in the program folder.
  local executable=${E2E_EXECUTABLE:-Zephyr}
  [[ -x $ZEPHYR_PROGRAM_DIR/$executable ]] ||
    e2e_fail "no program at $ZEPHYR_PROGRAM_DIR/$executable (build the $(basename "$executable") target first)"

  E2E_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-e2e-$E2E_NAME.XXXXXX")
  trap _e2e_cleanup EXIT
  trap 'exit 130' INT TERM

  local s=$E2E_SCRATCH
  mkdir -p "$s/home" "$s/config" "$s/data" "$s/cache" "$s/data-dirs" "$s/windows" \
    "$s/tmp" "$s/bin" "$s/calls" "$s/logs"
  mkdir -m 700 "$s/runtime"

  export HOME=$s/home
  export XDG_CONFIG_HOME=$s/config
  export XDG_DATA_HOME=$s/data
  export XDG_CACHE_HOME=$s/cache
  # No desktop entries, so no real browser is ever found and started.
  export XDG_DATA_DIRS=$s/data-dirs
  export XDG_RUNTIME_DIR=$s/runtime
  export TMPDIR=$s/tmp
  export windir=$s/windows
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  export QT_QPA_PLATFORM=xcb
  # A Chinese desktop unless the test asks for another (E2E_LANG=en_US.UTF-8).
  export LANG=${E2E_LANG:-zh_CN.UTF-8}
  unset LANGUAGE LC_ALL LC_MESSAGES
  # Text is UTF-8 also where that language's locale is not generated, as on a
  # desktop of it; xdotool cannot type a non-ASCII text otherwise. Qt takes the
  # language from LANG, not from LC_CTYPE.
  export LC_CTYPE=C.UTF-8
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION \
    SESSION_MANAGER QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
  e2e_stand_in xdg-open
  e2e_stand_in wine
  export PATH=$s/bin:$PATH

  # E2E_SCREEN: the X screen's geometry (WIDTHxHEIGHTxDEPTH).
  zx_start_xvfb "$s/x" "${E2E_SCREEN:-1280x800x24}" || e2e_fail "no X server"
  case ${E2E_WM:-} in
  "") ;;
  openbox) e2e_start_openbox ;;
  *) e2e_fail "unknown window manager E2E_WM=$E2E_WM" ;;
  esac
  if ((tray)); then
    zx_start_trayer "$s/logs/trayer.log" || e2e_fail "no tray"
  fi

  # Held chords send one key press, not a stream (see e2e_box_chord).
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

  E2E_PROGRAM_DIR=$s/program/Zephyr
  e2e_copy_program "$E2E_PROGRAM_DIR"
  E2E_PROGRAM=$E2E_PROGRAM_DIR/Zephyr
  e2e_log "scratch $s, display $DISPLAY"
}

# E2E_WM=openbox runs the test under a window manager, as a user's desktop
# has one: it decides which window gets the keyboard when one is mapped.
E2E_WM_PID=
e2e_start_openbox() {
  # The theme is read from the system's data folders, not the scratch ones.
  XDG_DATA_DIRS=/usr/share openbox --sm-disable >"$E2E_SCRATCH/logs/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  zx_wait_until 15 _e2e_wm_running || e2e_fail "openbox did not start (see logs/openbox.log)"
  e2e_log "window manager openbox (pid $E2E_WM_PID)"
}

# A window manager has announced itself on the root window.
_e2e_wm_running() {
  kill -0 "$E2E_WM_PID" 2>/dev/null || return 99
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A stand-in that appends its arguments, one a line, and a line "--" to
# calls/NAME.log, all in one write.
e2e_stand_in() {
  local name=$1 log=$E2E_SCRATCH/calls/$1.log
  cat >"$E2E_SCRATCH/bin/$name" <<EOF
#!/usr/bin/env bash
entry=\$(printf '%s\n' "\$@"; printf -- '--\n')
printf '%s\n' "\$entry" >>'$log'
EOF
  chmod +x "$E2E_SCRATCH/bin/$name"
}

# The calls recorded by a stand-in (xdg-open or wine).
e2e_calls() { cat "$E2E_SCRATCH/calls/$1.log" 2>/dev/null || true; }

# e2e_calls_count TOOL: how many calls TOOL has recorded.
e2e_calls_count() { e2e_calls "$1" | grep -cx -- '--' || true; }

# e2e_wait_call SECONDS TOOL ARG...: waits until TOOL was called with exactly
# these arguments.
e2e_wait_call() {
  local seconds=$1 tool=$2; shift 2
  zx_wait_until "$seconds" _e2e_has_call "$tool" "$@" ||
    e2e_fail "$tool was not called with [$*]; its calls: $(e2e_calls "$tool" | tr '\n' ' ')"
}

_e2e_has_call() {
  local tool=$1; shift
  local expected entries
  expected=$(printf '%s\n' "$@"; printf -- '--')
  entries=$(_e2e_entries "$tool")
  grep -qxF -- "$(printf '%s' "$expected" | tr '\n' '\037')" <<<"$entries"
}

# The recorded calls of TOOL, one a line, their lines joined by \037.
_e2e_entries() {
  e2e_calls "$1" | awk 'BEGIN { ORS = "" } { print $0; if ($0 == "--") print "\n"; else print "\037" }'
}

# e2e_copy_program DEST: a copy of the built program folder at DEST.
e2e_copy_program() {
  mkdir -p "$(dirname "$1")"
  cp -a "$ZEPHYR_PROGRAM_DIR" "$1"
}

# e2e_start [ARGS...]: starts a copy in the background, in its own process
# group; sets E2E_LAST_PID. E2E_PROGRAM may be changed before the call.
e2e_start() {
  E2E_STARTS=$((E2E_STARTS + 1))
  setsid "$E2E_PROGRAM" "$@" >"$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log" 2>&1 </dev/null &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
  e2e_log "started Zephyr (pid $E2E_LAST_PID) $*"
}

# e2e_start_returning: a start as on any day after the first (no first-start
# hint balloon); waits for the box. Sets E2E_LAST_PID and E2E_BOX.
e2e_start_returning() {
  e2e_write_settings "OneRun=1"
  e2e_start
  e2e_wait_box "$E2E_LAST_PID"
}

# e2e_run_second SECONDS [ARGS...]: runs a copy in the foreground and waits for
# it at most SECONDS. Sets E2E_SECOND_STATUS (124 when it had to be stopped)
# and E2E_SECOND_MS (how long it ran).
e2e_run_second() {
  local seconds=$1; shift
  E2E_STARTS=$((E2E_STARTS + 1))
  local start end
  start=$(date +%s%N)
  E2E_SECOND_STATUS=0
  timeout --kill-after=2 "$seconds" "$E2E_PROGRAM" "$@" \
    >"$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log" 2>&1 </dev/null || E2E_SECOND_STATUS=$?
  end=$(date +%s%N)
  E2E_SECOND_MS=$(((end - start) / 1000000))
  e2e_log "second copy $* ended with status $E2E_SECOND_STATUS after $E2E_SECOND_MS ms"
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

# e2e_stop PID [SIGNAL]: ends a copy and everything it started.
e2e_stop() {
  local pid=$1 signal=${2:-TERM}
  kill "-$signal" -- "-$pid" 2>/dev/null || true
  if ! zx_wait_until 5 _e2e_gone "$pid"; then
    kill -KILL -- "-$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

_e2e_gone() { ! e2e_alive "$1"; }

# Visible windows of a process, one "ID WIDTH HEIGHT X Y" a line.
e2e_windows() {
  local pid=$1 w WIDTH HEIGHT X Y
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    WIDTH= HEIGHT= X= Y=
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | grep -E '^(WIDTH|HEIGHT|X|Y)=')" || continue
    # A window that went away between the search and the question has none.
    [[ -n $WIDTH ]] || continue
    echo "$w $WIDTH $HEIGHT $X $Y"
  done
}

# The command box of a process: its visible 340 x 100 window named "Zephyr"
# (the player window has the same size, a popup menu the same name).
e2e_box_window() { e2e_window_titled "$1" Zephyr "$E2E_BOX_WIDTH" "$E2E_BOX_HEIGHT"; }

# The player window of a process: the same size as the box, named "Music Player".
e2e_player_window() { e2e_window_titled "$1" "$E2E_PLAYER_TITLE" "$E2E_BOX_WIDTH" "$E2E_BOX_HEIGHT"; }

# e2e_window_titled PID TITLE [WIDTH HEIGHT]: the visible window of the process
# with this title, of exactly that size when one is given, otherwise larger than
# a tray icon ("" when none). Qt's hidden leader window carries the pid too.
e2e_window_titled() {
  local w width height rest
  while read -r w width height rest; do
    if [[ -n ${3:-} ]]; then
      [[ $width == "$3" && $height == "$4" ]] || continue
    else
      ((width > 64 || height > 64)) || continue
    fi
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == "$2" ]] && { echo "$w"; return; }
  done < <(e2e_windows "$1")
  return 0
}

# e2e_wait_box PID [SECONDS]: waits until the box is shown; sets E2E_BOX.
e2e_wait_box() {
  local pid=$1 seconds=${2:-30}
  zx_wait_until "$seconds" _e2e_has_box "$pid" ||
    e2e_fail "no command box of pid $pid within $seconds s$(e2e_alive "$pid" || echo ' (the process ended)')"
  E2E_BOX=$(e2e_box_window "$pid")
}

_e2e_has_box() {
  e2e_alive "$1" || return 99
  [[ -n "$(e2e_box_window "$1")" ]]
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

# e2e_focus WINDOW: gives the window the keyboard. Without a window manager the
# keys follow the pointer only until some window takes the focus (the player
# does after a press on its title line, the full-screen video when it opens).
e2e_focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# The tray icon: a small visible window of the process inside the tray.
e2e_tray_icon_window() {
  e2e_windows "$1" | awk '$2 <= 64 && $3 <= 64 && $2 > 1 { print $1; exit }'
}

e2e_tray_icon_shown() { [[ -n $(e2e_tray_icon_window "$1") ]]; }

# Balloons, menus, dialogs: the visible windows of the process besides the
# box, the player window and the tray icon.
e2e_other_windows() {
  local pid=$1 box player
  box=$(e2e_box_window "$pid")
  player=$(e2e_player_window "$pid")
  e2e_windows "$pid" | awk -v box="$box" -v player="$player" \
    '$1 != box && $1 != player && ($2 > 64 || $3 > 64) { print $1 }'
}
e2e_has_other_window() { [[ -n $(e2e_other_windows "$1") ]]; }
e2e_no_other_window() { [[ -z $(e2e_other_windows "$1") ]]; }

# e2e_wait_balloon PID [SECONDS] [EXCEPT_IDS]: waits for a window of
# e2e_other_windows not listed in EXCEPT_IDS;
# sets E2E_BALLOON.
e2e_wait_balloon() {
  local pid=$1 seconds=${2:-10} except=${3:-}
  E2E_BALLOON=
  zx_wait_until "$seconds" _e2e_new_window "$pid" "$except" || return 1
}

_e2e_new_window() {
  E2E_BALLOON=$(e2e_new_windows "$1" "$2" | head -n 1)
  [[ -n $E2E_BALLOON ]]
}

# e2e_new_windows PID EXCEPT_IDS: the windows of e2e_other_windows that are
# not listed in EXCEPT_IDS (space separated).
e2e_new_windows() {
  local w
  for w in $(e2e_other_windows "$1"); do
    [[ " $2 " == *" $w "* ]] || echo "$w"
  done
}

# e2e_near_tray PID WINDOW: true when WINDOW comes within 48 pixels of the
# centre of the process's tray icon, as a balloon pointing at the icon does.
e2e_near_tray() {
  local icon
  icon=$(e2e_tray_icon_window "$1")
  [[ -n $icon ]] || return 1
  e2e_windows "$1" | awk -v icon="$icon" -v win="$2" '
    $1 == icon { cx = $4 + $2 / 2; cy = $5 + $3 / 2 }
    $1 == win { x = $4; y = $5; w = $2; h = $3; found = 1 }
    END {
      if (!found || cx == "") exit 1
      dx = cx < x ? x - cx : (cx > x + w ? cx - x - w : 0)
      dy = cy < y ? y - cy : (cy > y + h ? cy - y - h : 0)
      exit !(dx <= 48 && dy <= 48)
    }'
}

# e2e_hide_box PID: a click on the box's close button hides the box; waits until it is gone from the screen.
e2e_hide_box() {
  [[ -n ${E2E_BOX:-} ]] || e2e_fail "no box window known (call e2e_wait_box)"
  xdotool mousemove --window "$E2E_BOX" "${E2E_BOX_CLOSE[@]}" click 1
  zx_wait_until 10 _e2e_box_hidden "$1" || e2e_fail "the close button did not hide the box"
}

_e2e_box_hidden() { [[ -z $(e2e_box_window "$1") ]]; }

# e2e_type_text TEXT: types TEXT into the box's line. Without a window manager
# keys go to the window under the pointer, so the pointer rests on the text box
# first. xdotool types a character that has no key by binding a spare key for a
# moment, and a busy program may read the key after the binding has changed
# again and lose the character. So a text with such characters is read back
# (Ctrl+A, Ctrl+C, which leaves it on the clipboard) and typed again when it
# came out wrong.
e2e_type_text() {
  local text=$1 try
  e2e_point_at_line
  if [[ $text != *[![:ascii:]]* ]]; then
    xdotool type --delay 15 -- "$text"
    return
  fi
  for try in 1 2 3 4 5; do
    e2e_point_at_line
    xdotool key ctrl+a BackSpace
    xdotool type --delay 40 -- "$text"
    xdotool key ctrl+a ctrl+c
    if zx_wait_until 3 _e2e_clipboard_is "$text"; then
      xdotool key End
      return
    fi
    e2e_log "typed text came out as '$(e2e_clipboard)' (try $try); typing it again"
  done
  e2e_fail "could not type '$text'"
}

_e2e_clipboard_is() { [[ $(e2e_clipboard) == "$1" ]]; }

# e2e_type_line TEXT: types a line into the box and presses Enter.
e2e_type_line() {
  e2e_type_text "$1"
  xdotool key Return
}

# Pointer on the middle of the box's text box.
e2e_point_at_line() {
  [[ -n ${E2E_BOX:-} ]] || e2e_fail "no box window known (call e2e_wait_box)"
  xdotool mousemove --window "$E2E_BOX" "${E2E_BOX_LINE[@]}"
}

# Pointer on the line and a click, as a user puts the focus into it.
e2e_click_line() {
  e2e_point_at_line
  xdotool click 1
}

# e2e_focus_line: gives the box the keyboard and clicks into its text box, so
# the keys reach the line also before the box's own start-up focus step ran.
# (e2e_click_line only clicks, as a user does, and leaves the focus alone.)
e2e_focus_line() {
  e2e_focus "$E2E_BOX"
  e2e_point_at_line
  xdotool click 1
}

# e2e_box_chord KEY COMMAND [ARGS...]: Ctrl+KEY in the box's text box, held
# until COMMAND succeeds (5 s a try). The box reads the live keyboard when
# it handles a key, as a user holds a chord; a chord let go at once may be up
# again by then. Autorepeat is off (e2e_setup), so holding sends one key.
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

# Pointer on the line and a double click.
e2e_double_click_line() {
  e2e_point_at_line
  xdotool click --repeat 2 --delay 60 1
}

# The text on the clipboard ("" when none).
e2e_clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

e2e_settings_file() { echo "$windir/Zephyr.dat"; }

# e2e_ini_get KEY: the value of KEY in section Option of Zephyr.dat (names
# match in any letter case, first match wins, spaces around the value dropped).
e2e_ini_get() {
  local file
  file=$(e2e_settings_file)
  [[ -f $file ]] || return 0
  awk -v want="$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]')" '
    { sub(/\r$/, "") }
    /^[ \t]*\[/ { s = $0; sub(/^[ \t]*\[/, "", s); sub(/\].*$/, "", s); insec = (tolower(s) == "option"); next }
    insec && index($0, "=") {
      k = substr($0, 1, index($0, "=") - 1); v = substr($0, index($0, "=") + 1)
      gsub(/^ +| +$/, "", k); gsub(/^ +| +$/, "", v)
      if (tolower(k) == want) { print v; exit }
    }' "$file"
}

# The first-run mark is written: start-up has finished.
e2e_one_run_written() { [[ $(e2e_ini_get OneRun) == 1 ]]; }

# The keys of section Option in file order.
e2e_ini_keys() {
  local file
  file=$(e2e_settings_file)
  [[ -f $file ]] || return 0
  awk '
    { sub(/\r$/, "") }
    /^[ \t]*\[/ { s = $0; sub(/^[ \t]*\[/, "", s); sub(/\].*$/, "", s); insec = (tolower(s) == "option"); next }
    insec && index($0, "=") { k = substr($0, 1, index($0, "=") - 1); gsub(/^ +| +$/, "", k); print k }' "$file"
}

# e2e_write_settings LINE...: writes Zephyr.dat with section Option and the
# given key=value lines.
e2e_write_settings() {
  { printf '[Option]\n'; printf '%s\n' "$@"; } >"$(e2e_settings_file)"
}

# e2e_wait_until SECONDS COMMAND [ARGS...]
e2e_wait_until() { zx_wait_until "$@"; }

# e2e_screenshot NAME: the whole screen as NAME.png in the scratch folder.
e2e_screenshot() {
  zx_screenshot "$E2E_SCRATCH/$1.png" && e2e_log "screenshot $E2E_SCRATCH/$1.png"
}

# e2e_grab WINDOW: the window's pixels as PNG on standard output. ImageMagick's
# import grabs the server while it reads, and now and then never comes back
# from a window whose GL thread draws at that moment (Bluebird's page); a grab
# that hangs fails after 10 s, and the waits that call it try again.
e2e_grab() { timeout 10 import -window "$1" png:- 2>/dev/null; }

# e2e_colour_share WINDOW RRGGBB: the share (0 to 1) of the window's pixels
# that are close to the colour. With WINDOW "root" it is read from the screen
# as shown (a window of its own, like the video's, may be drawn in a depth a
# grab of its parent leaves undefined).
e2e_colour_share() {
  e2e_grab "$1" |
    "$E2E_CONVERT" - -alpha off -fuzz 12% -fill black +opaque "#$2" -fill white -opaque "#$2" \
      -format '%[fx:mean]' info:
}

# e2e_opacity WINDOW: _NET_WM_WINDOW_OPACITY as a number ("" when not set).
e2e_opacity() {
  xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | awk -F' = ' '/= / { print $2 }'
}

# The property value for an alpha 0..255 (0xffffffff is 255 * 16843009).
e2e_opacity_for_alpha() { echo $(($1 * 16843009)); }

# e2e_crop WINDOW AREA FILE: the part AREA ("WxH+X+Y") of the window as PNG.
e2e_crop() {
  e2e_grab "$1" | "$E2E_CONVERT" - -crop "$2" +repage "png:$3"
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

# The regular files PID has open, one a line.
e2e_open_files() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [[ $target == /* && -f $target ]] && echo "$target"
  done
  return 0
}

# e2e_has_open PID FILE: PID holds FILE open (the engine plays it).
e2e_has_open() { [[ -n $(e2e_fd_of "$1" "$2") ]]; }
e2e_has_closed() {
  e2e_alive "$1" || return 99
  ! e2e_has_open "$1" "$2"
}

e2e_assert_eq() {
  local expected=$1 actual=$2 what=$3
  [[ $expected == "$actual" ]] || e2e_fail "$what: expected '$expected', got '$actual'"
}

_e2e_cleanup() {
  local status=$? pid
  set +e
  for pid in "${E2E_PIDS[@]}"; do
    e2e_alive "$pid" && e2e_stop "$pid"
  done
  [[ -n $E2E_WM_PID ]] && zx_end "$E2E_WM_PID"
  zx_stop
  if ((status != 0)) || [[ ${ZEPHYR_E2E_KEEP:-} == 1 ]]; then
    if ((status != 0)); then
      local f
      for f in "$E2E_SCRATCH"/logs/zephyr-*.log "$E2E_SCRATCH"/calls/*.log; do
        [[ -s $f ]] || continue
        e2e_log "---- $f"
        tail -n 40 "$f" >&2
      done
    fi
    e2e_log "kept $E2E_SCRATCH"
  else
    rm -rf "$E2E_SCRATCH"
  fi
  exit "$status"
}
