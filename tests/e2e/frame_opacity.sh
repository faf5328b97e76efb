#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opacity: the stored "TM" reaches the command box and the player window as
# _NET_WM_WINDOW_OPACITY; without a stored value both open at 180 of 255 and
# "TM" = "180" is written.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup

# check_windows ALPHA WHAT: both windows carry the opacity of ALPHA.
check_windows() {
  local expected w
  expected=$(e2e_opacity_for_alpha "$1")
  for w in box player; do
    local id=$E2E_BOX
    [[ $w == player ]] && id=$E2E_PLAYER
    e2e_assert_eq "$expected" "$(e2e_opacity "$id")" "_NET_WM_WINDOW_OPACITY of the $w ($2)"
  done
}

for alpha in 200 30; do
  e2e_write_settings "OneRun=1" "TM=$alpha"
  e2e_start
  pid=$E2E_LAST_PID
  e2e_wait_box "$pid"
  e2e_show_player "$pid"
  check_windows "$alpha" "TM=$alpha"
  e2e_assert_eq "$alpha" "$(e2e_ini_get TM)" "TM kept"
  e2e_stop "$pid"
done

e2e_write_settings "OneRun=1"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_show_player "$pid"
check_windows 180 "no TM stored"
e2e_assert_eq 180 "$(e2e_ini_get TM)" "TM written at the first start"
e2e_log "ok"
