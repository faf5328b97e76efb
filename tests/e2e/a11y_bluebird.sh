#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of Bluebird over AT-SPI: its panels, the news page,
# the title bar's link and its two buttons are read out by what they are, and
# Tab then Enter on the close button ends it as a click does.
# Root cannot run the browser's sandbox: this test (never the program) turns it off.
if [[ -z ${E2E_OWN_BUS:-} ]]; then
  E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
# shellcheck disable=SC2034 # read by e2e_setup in lib.sh
E2E_EXECUTABLE=skin/other/Bluebird
source "$(dirname "$0")/lib.sh"
e2e_setup --no-tray
export DBUS_SESSION_BUS_ADDRESS=$bus
XDG_DATA_DIRS=/usr/share setsid /usr/libexec/at-spi-bus-launcher --launch-immediately \
  >"$E2E_SCRATCH/logs/at-spi.log" 2>&1 &
E2E_PIDS+=("$!")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QTWEBENGINE_DISABLE_SANDBOX=1 QT_LOGGING_RULES="zephyr.news.debug=true"

# Nothing listens on port 9 of this machine: the page never loads, which keeps
# the test off the network.
log=$E2E_SCRATCH/logs/bluebird.log
BLUEBIRD_NEWS_URL=http://127.0.0.1:9/ setsid "$E2E_PROGRAM_DIR/skin/other/Bluebird" >"$log" 2>&1 </dev/null &
pid=$!
E2E_PIDS+=("$pid")
loading() { e2e_alive "$pid" || return 99; grep -q 'zephyr.news: loading' "$log"; }
e2e_wait_until 30 loading || e2e_fail "Bluebird did not start loading: $(cat "$log")"

names=($'push button\t'"$(e2e_text 最小化 Minimise)" $'push button\t'"$(e2e_text 关闭 Close)"
  $'link\t'"$(e2e_text "云杉小站 - 电脑技术论坛" "Spruce Site - computer forum")"
  $'image\t'"$(e2e_text 标题栏 "Title bar")" $'image\t'"$(e2e_text 底栏 "Bottom bar")"
  $'image\t'"$(e2e_text 加载页 "Loading page")")
tree=$E2E_SCRATCH/tree.txt
read_tree() {
  e2e_alive "$pid" || return 99
  timeout 10 /usr/bin/python3 "$(dirname "$0")/a11y_names.py" Bluebird >"$tree" 2>"$E2E_SCRATCH/logs/a11y_names.log"
  grep -qxF -- "${names[0]}" "$tree"
}
e2e_wait_until 20 read_tree || e2e_fail "no minimise button over AT-SPI: $(head -c 2000 "$tree")"
for node in "${names[@]}"; do
  grep -qxF -- "$node" "$tree" || e2e_fail "missing '${node/$'\t'/: }' in: $(cat "$tree")"
done

# The keyboard: Tab walks the title bar's link and buttons, Enter presses one.
close=${names[1]#*$'\t'}
window=$(e2e_window_titled "$pid" "$(e2e_text 青鸟 Bluebird)" 601 431)
[[ -n $window ]] || e2e_fail "no Bluebird window"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
close_focused() {
  timeout 10 /usr/bin/python3 "$(dirname "$0")/a11y_names.py" Bluebird >"$tree" 2>>"$E2E_SCRATCH/logs/a11y_names.log"
  grep -qxF -- $'focused\t'"$close" "$tree"
}
for ((tabs = 0; tabs < 8; tabs++)); do
  close_focused && break
  xdotool key Tab
  sleep 0.3 # for the focus to reach the accessibility bus
done
close_focused || e2e_fail "Tab never reached the close button: $(grep focused "$tree")"
e2e_log "the close button has the keyboard after $tabs Tab presses"
xdotool key Return
bb_ended() { ! e2e_alive "$pid"; }
e2e_wait_until 10 bb_ended || e2e_fail "Enter on the close button did not close Bluebird"
e2e_log "ok"
