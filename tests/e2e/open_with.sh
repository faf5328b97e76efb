#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Open with Zephyr" as a file manager does it. An install's menu entry and LRC
# type, registered in the user's data folder, are valid and known to the
# desktop's MIME tools; launching the entry with a song while an installed
# Zephyr runs starts a second copy that hands the song over and ends, and the
# running copy plays it. An LRC file opened the same way while the song plays
# is loaded by the running copy and copied beside the song.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup
e2e_write_settings "OneRun=1"

prefix=$E2E_SCRATCH/prefix
cmake --install "$(dirname "$ZEPHYR_PROGRAM_DIR")" --prefix "$prefix" >"$E2E_SCRATCH/logs/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(tail -n 5 "$E2E_SCRATCH/logs/install.log")"

# A user's own registration: the entry and the type in XDG_DATA_HOME.
apps=$XDG_DATA_HOME/applications
entry=$apps/io.github.zephyr_desktop.Zephyr.desktop
mkdir -p "$apps" "$XDG_DATA_HOME/mime/packages"
cp "$prefix/share/applications/io.github.zephyr_desktop.Zephyr.desktop" "$apps/"
cp "$prefix/share/mime/packages/zephyr-lrc.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$apps"
desktop-file-validate "$entry" || e2e_fail "the installed menu entry is not valid"

media=$E2E_SCRATCH/media
song="$media/open me.mp3"
e2e_make_tone "$song" 30 "Breeze" "Zephyr"
# One line a second, so one is due whenever the file comes in.
for second in $(seq -w 0 29); do printf '[00:%s.00]opened line\r\n' "$second"; done >"$media/words.lrc"

# The menu entry's Exec line finds the installed launcher through PATH (GIO
# hides an entry whose program it cannot find).
export PATH=$PATH:$prefix/bin

# The desktop's own tools, with the system's MIME database behind ours (xdg-mime
# asks GIO on such a desktop, as a file manager does).
desktop_env() { XDG_DATA_DIRS=/usr/share XDG_CURRENT_DESKTOP=GNOME "$@"; }
e2e_assert_eq text/x-lrc "$(desktop_env xdg-mime query filetype "$media/words.lrc")" "the type of an .lrc file"
for type in text/x-lrc audio/mpeg audio/x-mpegurl application/vnd.ms-wpl; do
  offered=$(desktop_env gio mime "$type")
  grep -qx '[[:space:]]*io\.github\.zephyr_desktop\.Zephyr\.desktop' <<<"$offered" ||
    e2e_fail "the menu entry is not offered for $type: $offered"
done

E2E_PROGRAM=$prefix/bin/zephyr
QT_LOGGING_RULES="zephyr.lyrics.debug=true" e2e_start
pid=$E2E_LAST_PID
log=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
e2e_wait_box "$pid"
# Docks and task bars match the window to the entry by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $(xprop -id "$E2E_BOX" WM_CLASS) == *", \"$wm_class\"" ]] ||
  e2e_fail "the box's class is not the entry's $wm_class: $(xprop -id "$E2E_BOX" WM_CLASS)"

installed=$(readlink -f "$prefix/lib/zephyr-desktop/Zephyr")
# Copies of the installed program other than the running one.
other_copies() {
  local p
  for p in /proc/[0-9]*; do
    [[ ${p#/proc/} != "$pid" && $(readlink "$p/exe" 2>/dev/null) == "$installed" ]] && echo "${p#/proc/}"
  done
  return 0
}
no_other_copy() { [[ -z $(other_copies) ]]; }

open_with() {
  gio launch "$entry" "$1" >>"$E2E_SCRATCH/logs/gio.log" 2>&1 || e2e_fail "gio launch failed for $1"
  e2e_wait_until 10 no_other_copy || e2e_fail "the copy started for $1 did not end: $(other_copies)"
}

open_with "$song"
e2e_wait_until 10 e2e_has_open "$pid" "$song" || e2e_fail "the running copy does not play the opened song"
e2e_wait_player "$pid"
e2e_screenshot song-opened

shown() { grep -q "lyric line shown: $1\$" "$log"; }
open_with "$media/words.lrc"
e2e_wait_until 10 shown "opened line" || e2e_fail "the opened lyric file is not shown"
e2e_wait_until 5 test -f "$media/open me.lrc" || e2e_fail "the opened lyric file was not copied beside the song"
e2e_assert_eq "" "$(e2e_calls xdg-open)" "what was handed to xdg-open"
e2e_alive "$pid" || e2e_fail "the running copy ended"
e2e_log "ok"
