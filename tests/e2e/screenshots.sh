#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every window in every shipped skin, at scale 1 and 2, for a
# person to look at (not a test): the box, the box in run mode, the player
# (before and while a song plays), the lyrics window without and with a song,
# the playlist window, the list under the box, the skin chooser, the about box
# and the three menus (tray with its submenus, box, music).
#
#   ZEPHYR_PROGRAM_DIR=build/Zephyr tests/e2e/screenshots.sh [OUT] [SKINS] [SCALES]
#
# E2E_LANG=en_US.UTF-8 takes them on an English desktop (Chinese otherwise).
#
# OUT defaults to ./shots; SKINS to "00 01 02 03"; SCALES to "1 2". A scale of
# 2 runs on a 2560 x 1600 screen (1280 x 800 logical pixels).
out=$(realpath -m "${1:-shots}")
skins=${2:-00 01 02 03}
scales=${3:-1 2}
here=$(dirname "$0")

for scale in $scales; do
  (
    source "$here/lib.sh"
    source "$here/lib_player.sh"
    E2E_NAME=screenshots-x$scale
    geometry=1280x800x24
    ((scale == 2)) && geometry=2560x1600x24
    E2E_SCREEN=$geometry e2e_setup
    export QT_SCALE_FACTOR=$scale
    mkdir -p "$out"
    E2E_BOX_WIDTH=$((E2E_BOX_WIDTH * scale))
    E2E_BOX_HEIGHT=$((E2E_BOX_HEIGHT * scale))
    E2E_BOX_LINE=($((E2E_BOX_LINE[0] * scale)) $((E2E_BOX_LINE[1] * scale)))
    IFS='x+' read -r cw ch cx cy <<<"$E2E_BOX_CAPTION_AREA"
    E2E_BOX_CAPTION_AREA=$((cw * scale))x$((ch * scale))+$((cx * scale))+$((cy * scale))

    song=$E2E_SCRATCH/media/tern.mp3
    e2e_make_tone "$song" 120 "Seabird" "Tern"
    {
      printf '[ti:Seabird]\r\n'
      for s in $(seq 1 2 99); do printf '[%02d:%02d.00]第 %d 行歌词 line %d\r\n' $((s / 60)) $((s % 60)) "$s" "$s"; done
    } >"$E2E_SCRATCH/media/tern.lrc"

    shot() { # shot WINDOW NAME
      import -window "$1" "$out/$skin-x$scale-$2.png" 2>/dev/null && e2e_log "$out/$skin-x$scale-$2.png"
    }
    # tray_item KEYS...: opens the tray menu and walks it with these keys.
    tray_item() {
      local icon
      icon=$(e2e_tray_icon_window "$pid")
      xdotool mousemove --window "$icon" 8 8 click 3
      zx_wait_until 10 e2e_has_other_window "$pid" || e2e_fail "the tray menu did not open"
      xdotool key --delay 120 "$@"
    }
    settle() { sleep 1; } # a repaint after a change, for the eye only
    # menu_shot NAME: the whole screen with the open menu, then closes it.
    menu_shot() {
      settle
      import -window root "$out/$skin-x$scale-$1.png" && e2e_log "$out/$skin-x$scale-$1.png"
      xdotool key Escape Escape Escape
      zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "the menu did not close"
    }

    for skin in $skins; do
      e2e_write_settings "OneRun=1" "Skin=$skin" "MusicPath=Close"
      e2e_start
      pid=$E2E_LAST_PID
      e2e_wait_box "$pid"
      e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
      settle
      shot "$E2E_BOX" box
      # Run mode on and off again: the caption's place changes, then comes back.
      e2e_crop "$E2E_BOX" "$E2E_BOX_CAPTION_AREA" "$E2E_SCRATCH/no-caption.png"
      caption_changed() {
        e2e_crop "$E2E_BOX" "$E2E_BOX_CAPTION_AREA" "$E2E_SCRATCH/caption.png" &&
          e2e_differ "$E2E_SCRATCH/no-caption.png" "$E2E_SCRATCH/caption.png"
      }
      caption_gone() { ! caption_changed; }
      e2e_box_chord r caption_changed || e2e_fail "Ctrl+R did not show the run-mode caption"
      settle
      shot "$E2E_BOX" box-run-mode
      e2e_box_chord r caption_gone || e2e_fail "Ctrl+R did not end run mode"
      e2e_show_player "$pid"
      settle
      shot "$E2E_PLAYER" player
      e2e_box_chord l e2e_wait_window_titled "$pid" LrcShow || e2e_fail "no lyrics window"
      lyrics=$E2E_WINDOW
      settle
      shot "$lyrics" lyrics-no-song
      e2e_type_into_box "$song"
      log=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
      sleep 6
      shot "$lyrics" lyrics-song
      shot "$E2E_PLAYER" player-song
      shot "$E2E_BOX" box-song
      # The playlist window (Ctrl+Shift+L) with the song in it.
      e2e_focus_line
      xdotool key ctrl+shift+l
      e2e_wait_window_titled "$pid" "$(e2e_text 播放列表 Playlist)" 10 || e2e_fail "Ctrl+Shift+L showed no playlist window"
      playlist_window=$E2E_WINDOW
      settle
      shot "$E2E_WINDOW" playlist
      # The list under the box as a line is typed: a window of its own, so
      # the screen is taken.
      e2e_focus_line
      xdotool type --delay 15 -- "s"
      sleep 2
      import -window root "$out/$skin-x$scale-box-list.png"
      xdotool key Escape BackSpace

      tray_item Down Down Down Down Right Down Down Return
      e2e_wait_window_titled "$pid" "$(e2e_text 皮肤设置 Skins)" 10 || e2e_fail "no skin chooser"
      settle
      shot "$E2E_WINDOW" chooser
      xdotool windowclose "$E2E_WINDOW" 2>/dev/null || xdotool windowkill "$E2E_WINDOW"
      tray_item Down Down Down Down Down Right Down Down Return
      e2e_wait_window_titled "$pid" "About Zephyr ..." 10 || e2e_fail "no about box"
      settle
      shot "$E2E_WINDOW" about
      import -window root "$out/$skin-x$scale-screen.png"
      xdotool windowclose "$E2E_WINDOW" 2>/dev/null || xdotool windowkill "$E2E_WINDOW"

      # The menus: the tray's with its settings submenus open, the box's, the
      # player's; alone, so an open menu is the only other window.
      for window in "$lyrics" "$playlist_window"; do
        xdotool windowclose "$window" 2>/dev/null || xdotool windowkill "$window"
      done
      zx_wait_until 10 e2e_no_other_window "$pid" || e2e_fail "the lyrics and playlist windows did not close"
      tray_item Down Down Down Down Right Right
      menu_shot menu-tray-playing
      tray_item Down Down Down Down Right Down Right
      menu_shot menu-tray-other
      tray_item Down Down Down Down Down Right
      menu_shot menu-tray-help
      xdotool mousemove --window "$E2E_BOX" "${E2E_BOX_ICON[@]}" click 3
      zx_wait_until 10 e2e_has_other_window "$pid" || e2e_fail "the box menu did not open"
      menu_shot menu-box
      e2e_press "$E2E_PLAYER" "${E2E_PLAYER_ICON[@]}" 3
      zx_wait_until 10 e2e_has_other_window "$pid" || e2e_fail "the music menu did not open"
      menu_shot menu-music
      e2e_stop "$pid"
    done
  ) || exit 1
done
