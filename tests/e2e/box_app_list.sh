#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The list under the box: typed letters list installed applications (never a
# NoDisplay entry nor one whose TryExec is missing), Down and Enter start the
# chosen one through its desktop entry (a terminal one in a terminal), pinyin
# initials find a Chinese name, a line confirmed without choosing still goes to
# the browser rule, Up recalls the line before, and the list is readable in
# every shipped skin.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
apps=$XDG_DATA_DIRS/applications
mkdir -p "$apps"
# Recording stand-ins for the programs the entries start, and for the terminal
# GIO runs a Terminal=true entry in.
for program in xterm toprec wechat waxedit; do e2e_stand_in "$program"; done
entry() { # entry FILE LINES...
  local file=$1; shift
  { echo "[Desktop Entry]"; echo "Type=Application"; printf '%s\n' "$@"; } >"$apps/$file"
}
entry xterm.desktop "Name=XTerm" "GenericName=Terminal" "Exec=xterm -class Demo %U"
entry top.desktop "Name=Top Monitor" "Exec=toprec" "Terminal=true"
entry hidden.desktop "Name=Xtest Hidden" "Exec=xterm -class Hidden" "NoDisplay=true"
entry ghost.desktop "Name=Xtermghost" "Exec=xterm -class Ghost" "TryExec=$E2E_SCRATCH/no-such-program"
entry wechat.desktop "Name=WeChat" "Name[zh_CN]=微信" "Exec=wechat"
entry wax.desktop "Name=Wax Editor" "Exec=waxedit"
# The user's language is Chinese: the entries' Chinese names show.
export LANGUAGE=zh_CN:zh

box_start
pid=$BOX_PID

# The list: the visible window of the process that touches the box's lower
# (or upper) edge, a row of 38 pixels high and a frame of 2 ("" when closed).
list_window() {
  local w width height x y bw bh bx by
  read -r _ bw bh bx by < <(e2e_windows "$pid" | grep "^$E2E_BOX ")
  while read -r w width height x y; do
    [[ $w == "$E2E_BOX" ]] && continue
    ((width >= bw && (height - 2) % 38 == 0)) || continue
    ((y == by + bh || y + height == by)) && { echo "$w"; return; }
  done < <(e2e_windows "$pid")
  return 0
}
list_open() { [[ -n $(list_window) ]]; }
list_closed() { [[ -z $(list_window) ]]; }

# The index is read after the box shows: letters typed before it is read may
# list nothing yet, so the first check waits for the list.
e2e_point_at_line
xdotool type --delay 15 -- "xte"
e2e_wait_until 15 list_open || { e2e_screenshot no-list; e2e_fail "typing xte opened no list"; }
# Two Downs: a second row (the NoDisplay or the TryExec entry) would be chosen by the second.
xdotool key Down Down Return
e2e_wait_call 10 xterm -class Demo
e2e_wait_until 10 list_closed || e2e_fail "the list stayed open after its row started"
e2e_assert_eq 1 "$(e2e_calls_count xterm)" "calls of xterm"

# A terminal entry starts in the terminal.
e2e_point_at_line
xdotool type --delay 15 -- "top"
e2e_wait_until 10 list_open || e2e_fail "typing top opened no list"
xdotool key Down Return
e2e_wait_call 10 xterm -e toprec

# Pinyin initials: 微信 comes before Wax Editor (whose letters merely hold w and x).
e2e_point_at_line
xdotool type --delay 15 -- "wx"
e2e_wait_until 10 list_open || e2e_fail "typing wx opened no list"
xdotool key Down Return
e2e_wait_call 10 wechat
e2e_assert_eq 0 "$(e2e_calls_count waxedit)" "calls of waxedit"

# Confirmed without choosing, the line goes where it always went.
e2e_point_at_line
xdotool type --delay 15 -- "xterm"
e2e_wait_until 10 list_open || e2e_fail "typing xterm opened no list"
xdotool key Return
e2e_wait_call 10 xdg-open xterm
# Escape closes the list and keeps the line.
e2e_point_at_line
xdotool type --delay 15 -- "xte"
e2e_wait_until 10 list_open || e2e_fail "typing xte opened no list"
xdotool key Escape
e2e_wait_until 10 list_closed || e2e_fail "Escape left the list open"
xdotool key ctrl+a BackSpace
# Up on the empty line recalls the line before; Enter gives it again.
xdotool key Up Return
two_browser_calls() { [[ $(e2e_calls xdg-open | grep -cx xterm) == 2 ]]; }
e2e_wait_until 10 two_browser_calls || e2e_fail "Up and Enter did not give the line xterm again; calls: $(e2e_calls xdg-open | tr '\n' ' ')"
e2e_assert_eq 2 "$(e2e_calls_count xterm)" "calls of xterm (its row and the terminal entry's)"

# The list in each shipped skin: its text stands out from its background.
# contrast FILE: the contrast ratio (as the web's rules count it) between the
# picture's most common colour, its background, and the colour that stands out
# most from it among those that cover at least a thousandth of it: its text.
contrast() {
  "$E2E_CONVERT" "$1" -alpha off -depth 8 -format %c histogram:info:- |
    awk -F'[(),:]' '{
      n = $1 + 0; total += n
      for (i = 3; i <= 5; i++) { v = $i / 255; c[i] = v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
      count[NR] = n; lum[NR] = 0.2126 * c[3] + 0.7152 * c[4] + 0.0722 * c[5]
      if (n > most) { most = n; bg = NR } }
      END { best = 1
        for (k in count) if (count[k] >= total / 1000) {
          a = lum[k] > lum[bg] ? lum[k] : lum[bg]; b = lum[k] > lum[bg] ? lum[bg] : lum[k]
          r = (a + 0.05) / (b + 0.05); if (r > best) best = r }
        printf "%.2f\n", best }'
}
for skin in 00 01 02 03; do
  e2e_stop "$pid"
  e2e_write_settings "OneRun=1" "Skin=$skin"
  box_start
  pid=$BOX_PID
  e2e_point_at_line
  xdotool type --delay 15 -- "x"
  e2e_wait_until 15 list_open || e2e_fail "no list in skin $skin"
  sleep 0.5 # the first paint, for the picture only
  list=$(list_window)
  import -window root "$E2E_SCRATCH/screen-$skin.png"
  eval "$(xdotool getwindowgeometry --shell "$list" | grep -E '^(WIDTH|HEIGHT|X|Y)=')"
  "$E2E_CONVERT" "$E2E_SCRATCH/screen-$skin.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$E2E_SCRATCH/list-$skin.png"
  ratio=$(contrast "$E2E_SCRATCH/list-$skin.png")
  e2e_log "skin $skin: list ${WIDTH}x${HEIGHT} at $X,$Y, contrast $ratio"
  [[ -n ${ZEPHYR_E2E_SHOTS:-} ]] && cp "$E2E_SCRATCH/screen-$skin.png" "$E2E_SCRATCH/list-$skin.png" "$ZEPHYR_E2E_SHOTS/"
  awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || e2e_fail "the list is hard to read in skin $skin (contrast $ratio)"
done
e2e_log "ok"
