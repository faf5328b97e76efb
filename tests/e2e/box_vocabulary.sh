#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The box's own words: TM<number> sets the opacity (of the player window too
# when it is open), the folder words create and open the shortcut and playlist
# folders, a named playlist plays by its name (.wpl before .m3u, and before a
# shortcut of the same name), and a shortcut opens what it leads to.
source "$(dirname "$0")/lib_box.sh"
e2e_setup
e2e_stand_in recorder
program=$(cd "$E2E_PROGRAM_DIR" && pwd -P)
[[ ! -e $program/lnk && ! -e $program/playlist ]] || e2e_fail "the program folder already has lnk or playlist"
box_start

# A window's opacity as a share of fully opaque ("" when unset); the box's
# when no window is named.
opacity() { e2e_opacity "${1:-$E2E_BOX}" | awk 'NF { printf "%.3f", $1 / 4294967295 }'; }
opacity_is() { [[ $(opacity "${2:-}") == "$1" ]]; }
share() { awk -v a="$1" 'BEGIN { printf "%.3f", a / 255 }'; }

e2e_wait_until 10 opacity_is "$(share 180)" || e2e_fail "the box did not start at opacity 180: $(opacity)"
e2e_type_line "TM150"
e2e_wait_until 10 opacity_is "$(share 150)" || e2e_fail "TM150 left the opacity at $(opacity)"
e2e_assert_eq 150 "$(e2e_ini_get TM)" "TM after TM150"
e2e_type_line "tm 90"
e2e_wait_until 10 opacity_is "$(share 90)" || e2e_fail "tm 90 left the opacity at $(opacity)"
e2e_assert_eq 90 "$(e2e_ini_get TM)" "TM after tm 90"
# Out of range, or not a transparency prefix: the line goes on to the browser.
for line in TM20 TM256 tM150 TMx TM; do
  box_expect_line "$line" xdg-open "$line"
done
e2e_assert_eq 90 "$(e2e_ini_get TM)" "TM after lines that are no transparency command"
opacity_is "$(share 90)" || e2e_fail "the opacity changed to $(opacity)"

# Folder words: exact spellings only; the folder is made when missing.
box_expect_line "LNK" xdg-open "$program/lnk"
[[ -d $program/lnk ]] || e2e_fail "LNK did not create the shortcut folder"
box_expect_line "Lnk " xdg-open "Lnk "
box_expect_line "PlayList" xdg-open "$program/playlist"
[[ -d $program/playlist ]] || e2e_fail "PlayList did not create the playlist folder"
box_expect_line "playList" xdg-open "playList"

# Shortcuts: a link opens its target, a desktop entry its program; all three
# spellings of the ending count.
mkdir -p "$E2E_SCRATCH/docs"
echo mail >"$E2E_SCRATCH/docs/mail box.txt"
ln -s "$E2E_SCRATCH/docs/mail box.txt" "$program/lnk/mail.lnk"
ln -s "$E2E_SCRATCH/docs" "$program/lnk/docs.LNK"
printf '[Desktop Entry]\nType=Application\nName=Tool\nExec=recorder --flag "two words" %%u\n' \
  >"$program/lnk/tool.Lnk"
box_expect_line "mail" xdg-open "$E2E_SCRATCH/docs/mail box.txt"
box_expect_line "docs" xdg-open "$E2E_SCRATCH/docs"
box_expect_line "tool" recorder --flag "two words"

# A shortcut whose target is gone opens nothing, and the line ends there.
ln -s "$E2E_SCRATCH/gone.txt" "$program/lnk/gone.lnk"
calls_before=$(e2e_calls xdg-open)
e2e_type_line "gone"
box_settle
e2e_assert_eq "$calls_before"$'\n'"settle-1"$'\n'-- "$(e2e_calls xdg-open)" "calls of xdg-open after a dead shortcut"

# Named playlists: a .wpl before an .m3u of the same name, and a playlist
# before a shortcut.
one=$(box_media "one.mp3")
two=$(box_media "two.mp3")
three=$(box_media "three.mp3")
printf '<?wpl version="1.0"?>\n<smil><body><seq><media src="%s"/></seq></body></smil>\n' "$one" \
  >"$program/playlist/party.wpl"
printf '%s\r\n' "$two" >"$program/playlist/party.m3u"
printf '%s\r\n' "$three" >"$program/playlist/mail.m3u"

e2e_type_line "party"
box_wait_playing "$one"
e2e_wait_player "$BOX_PID" 10
e2e_has_open "$BOX_PID" "$two" && e2e_fail "party.m3u plays beside party.wpl"

calls_before=$(e2e_calls xdg-open)
e2e_type_line "mail"
box_wait_playing "$three"
box_settle
e2e_assert_eq "$calls_before"$'\n'"settle-2"$'\n'-- "$(e2e_calls xdg-open)" "calls of xdg-open when a playlist and a shortcut share a name"

# With the player window open, TM reaches it too.
player=$(e2e_player_window "$BOX_PID")
e2e_type_line "Tm200"
e2e_wait_until 10 opacity_is "$(share 200)" || e2e_fail "Tm200 left the box's opacity at $(opacity)"
e2e_wait_until 10 opacity_is "$(share 200)" "$player" ||
  e2e_fail "Tm200 left the player window's opacity at $(opacity "$player")"
# A portable copy keeps everything beside itself.
[[ ! -e $XDG_DATA_HOME/Zephyr ]] || e2e_fail "a portable copy made $XDG_DATA_HOME/Zephyr"
e2e_log "ok"
