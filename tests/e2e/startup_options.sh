#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --help, -h, --version and -V print on standard output and end with status 0,
# without a display, without starting (no hand-over socket appears) and
# without reaching a running copy; the same words with another one beside
# them are a hand-over as before.
source "$(dirname "$0")/lib.sh"
e2e_setup --no-tray
screen=$DISPLAY
socket=$XDG_RUNTIME_DIR/Zephyr.FormDDE

# run_option WORD: runs the program with WORD alone and no display; sets
# OUT (standard output) and STATUS.
run_option() {
  E2E_STARTS=$((E2E_STARTS + 1))
  local err=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
  STATUS=0
  OUT=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout --kill-after=2 20 "$E2E_PROGRAM" "$1" 2>"$err" </dev/null) ||
    STATUS=$?
  [[ ! -s $err ]] || e2e_fail "$1 wrote to standard error: $(cat "$err")"
}

check_options() {
  local word
  for word in --help -h; do
    run_option "$word"
    e2e_assert_eq 0 "$STATUS" "status of $word"
    [[ $OUT == "Usage: Zephyr [PATH-OR-ADDRESS]"* ]] || e2e_fail "$word printed: $OUT"
    for text in windir BLUEBIRD_NEWS_URL XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR Zephyr.dat --version; do
      [[ $OUT == *"$text"* ]] || e2e_fail "$word does not mention $text"
    done
  done
  for word in --version -V; do
    run_option "$word"
    e2e_assert_eq 0 "$STATUS" "status of $word"
    mapfile -t lines <<<"$OUT"
    e2e_assert_eq 3 "${#lines[@]}" "lines of $word"
    e2e_assert_eq "Zephyr 5.0" "${lines[0]}" "first line of $word"
    [[ ${lines[1]} =~ ^Qt\ 6\.[0-9]+\.[0-9]+ ]] || e2e_fail "$word: Qt line '${lines[1]}'"
    [[ ${lines[2]} =~ ^libmpv\ [0-9]+\.[0-9]+ ]] || e2e_fail "$word: libmpv line '${lines[2]}'"
  done
}

# No copy runs: nothing starts (no socket, no settings file).
check_options
[[ ! -e $socket ]] || e2e_fail "an option opened the hand-over socket"
[[ ! -e $(e2e_settings_file) ]] || e2e_fail "an option wrote the settings file"

# A copy runs: it receives nothing.
export QT_LOGGING_RULES="zephyr.handover.debug=true"
e2e_start_returning
pid=$E2E_LAST_PID
log=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
check_options
# A hand-over with the words and another one still reaches the running copy:
# it is the mark that the copy would have logged the ones above.
DISPLAY=$screen e2e_run_second 20 --help me
e2e_assert_eq 0 "$E2E_SECOND_STATUS" "status of a hand-over of '--help me'"
_handed_over() { grep -qF -- "hand-over acted on: --help me" "$log"; }
e2e_wait_until 20 _handed_over || e2e_fail "'--help me' was not handed over"
e2e_assert_eq 1 "$(grep -c 'hand-over queued:' "$log")" "hand-overs the running copy received"
e2e_alive "$pid" || e2e_fail "the running copy ended"
e2e_log "ok"
