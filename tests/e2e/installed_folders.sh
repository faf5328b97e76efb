#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An installed copy (laid out by `cmake --install`: the installer's
# system-install mark in a read-only program folder, the skins under
# share/zephyr-desktop) writes nothing beside itself: the shortcut and
# playlist folders and the saved playlists live in $XDG_DATA_HOME/Zephyr, and a skin put there is on
# offer in the chooser beside the installed ones and can be applied. Root may
# write into any folder, so the mark is what tells it apart from a portable one.
source "$(dirname "$0")/lib_box.sh"
e2e_setup

prefix=$E2E_SCRATCH/usr
cmake --install "$(dirname "$ZEPHYR_PROGRAM_DIR")" --prefix "$prefix" >"$E2E_SCRATCH/logs/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(tail -n 5 "$E2E_SCRATCH/logs/install.log")"
installed=$prefix/lib/zephyr-desktop
skins=$prefix/share/zephyr-desktop/skin
[[ -f $installed/system-install ]] || e2e_fail "the install left no system-install mark"
data=$XDG_DATA_HOME/Zephyr

# A skin of the user's own, in a colour no shipped skin has.
mine=$data/skin/mine
mkdir -p "$mine"
cp "$skins"/02/* "$mine/"
"$E2E_CONVERT" "$skins/02/bkg.bmp" -fill '#c03080' -colorize 100 "BMP3:$mine/bkg.bmp"
printf '[Option]\r\nAppTitle=mine\r\nAppTip=mine\r\nAppExe=mine\r\n' >"$mine/skin.ini"

chmod -R a-w "$prefix"
# Give the scratch folder back writable, or an ordinary user could not remove it.
_installed_cleanup() {
  local status=$?
  chmod -R u+w "$prefix" 2>/dev/null
  (exit "$status")
  _e2e_cleanup
}
trap _installed_cleanup EXIT
listing() { find "$prefix" -printf '%P %y %s %T@\n' | sort; }
before=$(listing)

E2E_PROGRAM=$prefix/bin/zephyr
box_start
e2e_wait_until 10 e2e_tray_icon_shown "$BOX_PID" || e2e_fail "no tray icon"

box_expect_line "Lnk" xdg-open "$data/lnk"
[[ -d $data/lnk ]] || e2e_fail "Lnk did not make the shortcut folder under $data"
box_expect_line "PlayList" xdg-open "$data/playlist"
[[ -d $data/playlist ]] || e2e_fail "PlayList did not make the playlist folder under $data"

title="Zephyr V5.0"
song=$(box_media "song.mp3")
printf '%s\r\n' "$song" >"$data/playlist/playlist.m3u"
e2e_type_line "Add party"
e2e_wait_window_titled "$BOX_PID" "$title" || e2e_fail "no message after Add"
e2e_answer "$BOX_PID" "$title" ""
cmp -s "$data/playlist/playlist.m3u" "$data/playlist/party.m3u" ||
  e2e_fail "Add did not save party.m3u under $data/playlist"
e2e_type_line "party"
box_wait_playing "$song"
e2e_wait_player "$BOX_PID" 10

# 软件设置 > 皮肤设置: the five tiles are 00 01 02 03 and the user's "mine".
icon=$(e2e_tray_icon_window "$BOX_PID")
xdotool mousemove --window "$icon" 8 8 click 3
zx_wait_until 10 e2e_has_other_window "$BOX_PID" || e2e_fail "the tray menu did not open"
xdotool key --delay 80 Down Down Down Down Right Down Down Return
e2e_wait_window_titled "$BOX_PID" "$(e2e_text 皮肤设置 Skins)" 10 || e2e_fail "the skin chooser did not open"
chooser=$E2E_WINDOW
e2e_screenshot chooser
xdotool mousemove --window "$chooser" $((10 + 4 * 72 + 30)) 40 click 1
skin_mine() { [[ $(e2e_ini_get Skin) == mine ]]; }
e2e_wait_until 10 skin_mine || e2e_fail "the fifth tile did not store the user's skin (Skin=$(e2e_ini_get Skin))"
shows_mine() {
  local got
  got=$(e2e_grab "$E2E_BOX" | "$E2E_CONVERT" - -format '%[hex:p{170,95}]' info: | cut -c1-6)
  [[ ${got,,} == c03080 ]]
}
e2e_wait_until 10 shows_mine || e2e_fail "the box does not show the user's skin"
e2e_screenshot mine

e2e_stop "$BOX_PID"
e2e_assert_eq "$before" "$(listing)" "the installed folders after a run"
[[ ! -e $data/playlist/playlist.m3u ]] || e2e_fail "the working playlist was left under $data at exit"
[[ -f $data/playlist/party.m3u ]] || e2e_fail "party.m3u is gone"
e2e_log "ok"
