#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon's right press opens the main menu. A toggle writes its setting
# and shows its mark on the next opening; "退出程序" ends the program, leaving
# the lyric song forgotten, the volume stored and the working playlist gone.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_write_settings "OneRun=1" "MusicPath=/music/song"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
icon=$(e2e_tray_icon_window "$pid")

# tray_menu KEY...: opens the menu with the right button and walks it with the keys.
tray_menu() {
  xdotool mousemove --window "$icon" 8 8 click 3
  zx_wait_until 10 e2e_has_other_window "$pid" || e2e_fail "the tray menu did not open"
  xdotool key --delay 80 "$@"
}

# 软件设置 (below 打开 青鸟) > 音乐播放 > 省电模式
tray_menu Down Down Down Down Right Right Down Down Return
power_saving_on() { [[ $(e2e_ini_get electricity) == True ]]; }
e2e_wait_until 10 power_saving_on || e2e_fail "省电模式 did not write electricity=True"
zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "the menu did not close"
# 软件设置 > 其它设置 > 窗口置顶
tray_menu Down Down Down Down Right Down Right Return
stay_on_top_on() { [[ $(e2e_ini_get bTopMost) == True ]]; }
e2e_wait_until 10 stay_on_top_on || e2e_fail "窗口置顶 did not write bTopMost=True"
zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "the menu did not close"
# Opened down to 其它设置: the marks stand where the settings put them.
tray_menu Down Down Down Down Right Down Right
e2e_screenshot menu-open
xdotool key Escape Escape Escape
zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "Escape did not close the menu"

mkdir -p "$E2E_PROGRAM_DIR/playlist"
printf '/music/a.mp3\r\n' >"$E2E_PROGRAM_DIR/playlist/playlist.m3u"
printf '/music/a.mp3\r\n' >"$E2E_PROGRAM_DIR/playlist/party.m3u"
# The last item, 退出程序, is one step up from the top.
tray_menu Up Return
e2e_wait_until 10 _e2e_gone "$pid" || e2e_fail "退出程序 did not end the program"
wait "$pid" 2>/dev/null && status=0 || status=$?
e2e_assert_eq 0 "$status" "exit status after 退出程序"
e2e_assert_eq Close "$(e2e_ini_get MusicPath)" "MusicPath after exit"
e2e_assert_eq 50 "$(e2e_ini_get PlayerVolume)" "PlayerVolume after exit"
[[ ! -e $E2E_PROGRAM_DIR/playlist/playlist.m3u ]] || e2e_fail "the working playlist is still there"
[[ -e $E2E_PROGRAM_DIR/playlist/party.m3u ]] || e2e_fail "a named playlist went with it"
e2e_assert_eq True "$(e2e_ini_get electricity)" "electricity kept"
e2e_log "ok"
