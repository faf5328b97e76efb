#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# First start with no settings file: Zephyr.dat gets the program folder and
# then the first-run mark, the tray icon shows run.ico, and the F1 hint balloon
# appears beside the box.
source "$(dirname "$0")/lib.sh"
e2e_setup

[[ ! -e $(e2e_settings_file) ]] || e2e_fail "a settings file exists before the first start"

e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"

e2e_wait_until 10 e2e_one_run_written || e2e_fail "OneRun=1 not written (OneRun='$(e2e_ini_get OneRun)')"

e2e_assert_eq "$(cd "$E2E_PROGRAM_DIR" && pwd -P)" "$(e2e_ini_get ZephyrPath)" "ZephyrPath"

keys=$(e2e_ini_keys)
path_line=$(grep -nix 'ZephyrPath' <<<"$keys" | cut -d: -f1)
run_line=$(grep -nix 'OneRun' <<<"$keys" | cut -d: -f1)
((path_line < run_line)) || e2e_fail "ZephyrPath must come before OneRun; keys in file order: $(tr '\n' ' ' <<<"$keys")"

e2e_wait_until 10 e2e_tray_icon_shown "$pid" || e2e_fail "no tray icon"
share=$(e2e_colour_share "$(e2e_tray_icon_window "$pid")" 1f6fd6)
e2e_share_above "$share" 0.25 ||
  e2e_fail "the tray icon does not look like run.ico (blue share $share)"

e2e_wait_balloon "$pid" 15 || e2e_fail "no F1 hint balloon"
e2e_screenshot first-run
e2e_alive "$pid" || e2e_fail "Zephyr ended"
e2e_log "ok"
