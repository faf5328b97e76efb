#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program folder copied to another place (spaces and Chinese in its path)
# starts from there: ZephyrPath names the new folder and the tray icon is the
# run.ico of that folder, not of the build folder.
source "$(dirname "$0")/lib.sh"
e2e_setup

dest="$E2E_SCRATCH/别的 地方/Zephyr"
e2e_copy_program "$dest"
# A red icon in the copy shows which folder the icon came from.
"$E2E_CONVERT" -size 32x32 xc:'#d62020' "$dest/skin/other/run.ico"
E2E_PROGRAM=$dest/Zephyr

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"

path_written() { [[ -n $(e2e_ini_get ZephyrPath) ]]; }
e2e_wait_until 10 path_written || e2e_fail "ZephyrPath not written"
e2e_assert_eq "$(cd "$dest" && pwd -P)" "$(e2e_ini_get ZephyrPath)" "ZephyrPath"

e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
share=$(e2e_colour_share "$(e2e_tray_icon_window "$pid")" d62020)
e2e_share_above "$share" 0.25 ||
  e2e_fail "the tray icon is not the copy's run.ico (red share $share)"
e2e_screenshot portable
e2e_log "ok"
