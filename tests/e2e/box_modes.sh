#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The four modes, switched by their keys and by the box menu: run mode starts
# the line as a command line with its exact arguments (consoles through the
# Windows loader), Baidu and Google search the line unencoded, music mode plays
# it. A mode lasts one confirmed line, survives an empty one, and its key
# switches it off or over to another mode. Tab and the table's Ctrl letters
# type nothing.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
e2e_stand_in recorder
box_start
baidu="http://www.baidu.com/s?wd="
google="http://www.google.com/search?hl=zh-CN&source=hp&q="

# Run mode: words split as a Windows command line is (only double quotes group,
# an apostrophe and a backslash are plain characters), no shell; the mode ends
# with the line.
box_mode_key r
# shellcheck disable=SC2016  # "$HOME" in quotes stays as it is
box_expect_line "recorder \"two words\" plain '\$HOME' ~/file 中文 a\\ b don't C:\\temp\\a.txt \"open end" \
  recorder "two words" plain "'\$HOME'" "$HOME/file" 中文 'a\' b "don't" 'C:\temp\a.txt' "open end"
box_expect_line "after-run" xdg-open "after-run"
box_mode_key r
box_expect_line "console.msc" wine mmc.exe console.msc
box_mode_key r
box_expect_line "recorder x.mSc" recorder x.mSc
# A program that is not there starts nothing; the mode is spent all the same.
box_mode_key r
e2e_type_line "no-such-program-here arg"
box_settle

# Searches: the text as typed, spaces and Chinese included.
box_mode_key b
box_expect_line "hello world 你好" xdg-open "${baidu}hello world 你好"
box_mode_key g
box_expect_line "C++ 教程 & more" xdg-open "${google}C++ 教程 & more"
box_expect_line "no-mode" xdg-open "no-mode"

# An empty line leaves the mode waiting.
box_mode_key g
e2e_point_at_line
xdotool key Return
box_expect_line "kept" xdg-open "${google}kept"

# A mode key switches its own mode off and any other mode over to its own.
box_mode_key b
box_mode_key b
box_expect_line "toggled-off" xdg-open "toggled-off"
box_mode_key n
box_mode_key r
box_expect_line "recorder switched" recorder switched
box_mode_key r
box_mode_key b
box_expect_line "run-to-baidu" xdg-open "${baidu}run-to-baidu"

# Tab and the Ctrl letters of the table type nothing and keep the focus in
# the line (pressed without a click into it, which would bring the focus back).
e2e_point_at_line
xdotool type --delay 15 -- "ab"
xdotool key Tab
box_ctrl d
box_ctrl f
xdotool type --delay 15 -- "cd"
xdotool key Return
e2e_wait_call 10 xdg-open "abcd"

# The menu's last item, after the separator, shows the player window.
box_player_shown && e2e_fail "the player window showed before it was asked for"
box_menu 5
e2e_wait_player "$BOX_PID" 10

# Music mode plays a line that has no media ending; a number still goes to
# the QQ rule.
tone=$(box_media tone)
box_mode_key n
box_expect_line "12345678" xdg-open "http://user.qzone.qq.com/12345678"
box_mode_key n
e2e_type_line "$tone"
box_wait_playing "$tone"

# The same modes from the box menu: 百度搜索, 谷歌搜索, 运行命令, 网络音乐.
box_menu 1
box_expect_line "from menu" xdg-open "${baidu}from menu"
box_menu 2
box_expect_line "from menu" xdg-open "${google}from menu"
box_menu 3
box_expect_line "recorder from-menu" recorder from-menu
box_menu 1
box_menu 1
box_expect_line "menu-off" xdg-open "menu-off"
tone2=$(box_media tone2)
box_menu 4
e2e_type_line "$tone2"
box_wait_playing "$tone2"
e2e_log "ok"
