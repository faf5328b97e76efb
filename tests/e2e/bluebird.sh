#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bluebird, the news window, against local web servers: a page titled exactly
# "Bluebird" is uncovered; a page titled "bluebird" stays covered and the error
# panel shows after 10 s; "刷新" brings the loading panel back and another
# 10 s; a page that arrives after 12 s still shows; the title bar link opens
# the site through the browser rule; the window moves by its title bar; the
# close button ends the program; an endless page is not read without end.
# Root cannot run the browser's sandbox: this test (never the program) turns
# it off.
# shellcheck disable=SC2034 # read by e2e_setup in lib.sh
E2E_EXECUTABLE=skin/other/Bluebird
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_player.sh"
e2e_setup --no-tray
export QTWEBENGINE_DISABLE_SANDBOX=1 QT_LOGGING_RULES="zephyr.news.debug=true"
BB=$E2E_PROGRAM_DIR/skin/other/Bluebird

# Places in the 601 x 431 window (pixels from its top left).
BB_CLOSE=(566 11)        # Close1
BB_SITE_LINK=(120 16)    # Label7
BB_TITLE_BAR=(400 15)    # free title bar between the link and the buttons
# Label4 "刷新" on the cover at (1,30); "Refresh" follows the longer "You can click".
read -r -a BB_REFRESH <<<"$(e2e_text "309 231" "340 231")"
BB_ANIMATION=140x9+229+190

site=$E2E_SCRATCH/site
mkdir -p "$site"
page() { printf '<!DOCTYPE html><html><head><title>%s</title></head><body style="margin:0;background:#ff00ff">%s</body></html>\n' "$1" "$2"; }
page Bluebird news >"$site/news.html"
page bluebird "not the news" >"$site/other.html"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
setsid python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >"$E2E_SCRATCH/logs/http.log" 2>&1 &
E2E_PIDS+=($!) # its own process group, so e2e_stop ends it
served() { curl -fsS "http://127.0.0.1:$port/news.html" >/dev/null 2>&1; }
e2e_wait_until 10 served || e2e_fail "the local web server did not start"

# bb_start URL: starts Bluebird on URL; sets BB_PID, BB_WIN and BB_LOG.
bb_start() {
  E2E_STARTS=$((E2E_STARTS + 1))
  BB_LOG=$E2E_SCRATCH/logs/zephyr-$E2E_STARTS.log
  BLUEBIRD_NEWS_URL=$1 setsid "$BB" >"$BB_LOG" 2>&1 </dev/null &
  BB_PID=$!
  E2E_PIDS+=("$BB_PID")
  e2e_wait_until 30 _bb_has_window || e2e_fail "no 601 x 431 window of Bluebird for $1"
  e2e_log "Bluebird (pid $BB_PID) on $1, window $BB_WIN"
}
bb_ended() { ! e2e_alive "$BB_PID"; }
_bb_no_animation() { ! animation_shown; }
_bb_has_window() {
  e2e_alive "$BB_PID" || return 99
  # Qt makes the shown window anew, under another id, when the start-up timer
  # shows the browser, just before it logs the load: look only after that.
  bb_logged "loading" || return 1
  BB_WIN=$(e2e_window_titled "$BB_PID" "$(e2e_text 青鸟 Bluebird)" 601 431)
  [[ -n $BB_WIN ]]
}

# bb_logged TEXT [COUNT]: the news log has the line at least COUNT (1) times.
bb_logged() {
  e2e_alive "$BB_PID" || return 99
  (($(grep -cF -- "zephyr.news: $1" "$BB_LOG" || true) >= ${2:-1}))
}
bb_wait_logged() {
  e2e_wait_until "$1" bb_logged "${@:2}" || e2e_fail "no \"$2\" line within $1 s"
}

page_share() { e2e_colour_share "$BB_WIN" FF00FF; }
uncovered() { e2e_share_above "$(page_share)" 0.7; }
covered() { ! e2e_share_above "$(page_share)" 0.01; }
# The loading animation's place is all white once the error panel replaced it.
animation_shown() {
  e2e_crop "$BB_WIN" "$BB_ANIMATION" "$E2E_SCRATCH/animation.png" &&
    ! e2e_share_above "$("$E2E_CONVERT" "$E2E_SCRATCH/animation.png" -alpha off -fuzz 3% -fill black +opaque white \
      -fill white -opaque white -format '%[fx:mean]' info:)" 0.95
}

# The news page: uncovered, without scroll bars, with the window's icon.
bb_start "http://127.0.0.1:$port/news.html"
bb_wait_logged 30 "news page shown"
e2e_wait_until 10 uncovered || e2e_fail "the news page does not show (page colour share $(page_share))"
# Read whole first: the icon's numbers outgrow a pipe, and a grep that stops at
# its first match would end xprop with SIGPIPE, a failure under pipefail.
icon=$(xprop -id "$BB_WIN" _NET_WM_ICON)
[[ $icon == *CARDINAL* ]] || e2e_fail "the window has no icon"

# The site link goes through the browser rule: no browser is registered here,
# so the desktop's handler (the recording xdg-open) gets the address.
xdotool mousemove --window "$BB_WIN" "${BB_SITE_LINK[@]}" click 1
e2e_wait_call 10 xdg-open "$E2E_BLUEBIRD_SITE"

# Dragging by the title bar moves the window.
read -r x y <<<"$(e2e_window_place "$BB_WIN")"
e2e_drag "$BB_WIN" "${BB_TITLE_BAR[@]}" -120 70
e2e_wait_place "$BB_WIN" "$((x - 120)) $((y + 70))" ||
  e2e_fail "the title bar drag left the window at $(e2e_window_place "$BB_WIN"), from $x $y"

xdotool mousemove --window "$BB_WIN" "${BB_CLOSE[@]}" click 1
e2e_wait_until 15 bb_ended || e2e_fail "the close button did not end Bluebird"
wait "$BB_PID" || e2e_fail "Bluebird ended with status $? after its close button"

# A title differing in letter case: covered, then the error panel at 10 s.
bb_start "http://127.0.0.1:$port/other.html"
bb_wait_logged 30 "page title: bluebird"
animation_shown || e2e_fail "no loading animation while the page is being checked"
bb_wait_logged 20 "error panel shown"
e2e_wait_until 5 _bb_no_animation || e2e_fail "the error panel left the loading animation on"
covered || e2e_fail "the page titled \"bluebird\" shows (page colour share $(page_share))"
e2e_screenshot error-panel

# Refresh: loading again, and the fallback comes again after another 10 s.
xdotool mousemove --window "$BB_WIN" "${BB_REFRESH[@]}" click 1
bb_wait_logged 5 "refresh: loading"
e2e_wait_until 5 animation_shown || e2e_fail "刷新 did not bring the loading animation back"
bb_wait_logged 30 "error panel shown" 2
covered || e2e_fail "the page titled \"bluebird\" shows after a refresh"
e2e_stop "$BB_PID"

# A news page that takes 12 s: the error panel first, then the page after all.
setsid python3 "$E2E_HERE/bluebird_slow_server.py" "$site/news.html" 12 "$E2E_SCRATCH/slow.port" \
  >"$E2E_SCRATCH/logs/slow.log" 2>&1 &
E2E_PIDS+=($!) # its own process group, so e2e_stop ends it
e2e_wait_until 10 test -s "$E2E_SCRATCH/slow.port" || e2e_fail "the slow web server did not start"
bb_start "http://127.0.0.1:$(cat "$E2E_SCRATCH/slow.port")/"
bb_wait_logged 30 "error panel shown"
bb_logged "news page shown" && e2e_fail "the slow page showed before the error panel"
bb_wait_logged 20 "news page shown"
e2e_wait_until 10 uncovered || e2e_fail "the slow news page does not show (page colour share $(page_share))"
e2e_stop "$BB_PID"

# Pages without end. endless_server NAME START: a server that sends START and
# then filler forever; sets ENDLESS_PORTFILE (PORTFILE.closed appears once
# Bluebird closes the connection).
endless_server() {
  ENDLESS_PORTFILE=$E2E_SCRATCH/$1.port
  setsid python3 "$E2E_HERE/bluebird_slow_server.py" "$2" endless "$ENDLESS_PORTFILE" \
    >"$E2E_SCRATCH/logs/$1.log" 2>&1 &
  E2E_PIDS+=($!) # its own process group, so e2e_stop ends it
  e2e_wait_until 10 test -s "$ENDLESS_PORTFILE" || e2e_fail "the endless web server $1 did not start"
}
closed() { test -e "$ENDLESS_PORTFILE.closed"; }

# Untitled: stopped once past the size the news page's title must come
# within, long before the error panel, which still shows.
printf '<!DOCTYPE html><html><head></head><body>' >"$site/untitled-start.html"
endless_server untitled "$site/untitled-start.html"
bb_start "http://127.0.0.1:$(cat "$ENDLESS_PORTFILE")/"
e2e_wait_until 30 closed || e2e_fail "Bluebird kept reading the endless untitled page"
bb_logged "error panel shown" && e2e_fail "the endless untitled page was read until the error panel showed"
bb_logged "page load stopped: no news page title near its top" || e2e_fail "no line for the stopped load"
bb_wait_logged 30 "error panel shown"
covered || e2e_fail "the endless untitled page shows"
e2e_stop "$BB_PID"

# Titled Bluebird: read on while it may still complete, stopped when the
# error panel shows. It never completed, so it stays covered.
printf '<!DOCTYPE html><html><head><title>Bluebird</title></head><body style="margin:0;background:#ff00ff">' \
  >"$site/news-start.html"
endless_server titled "$site/news-start.html"
bb_start "http://127.0.0.1:$(cat "$ENDLESS_PORTFILE")/"
bb_wait_logged 30 "error panel shown"
e2e_wait_until 15 closed || e2e_fail "Bluebird kept reading the endless news page after the error panel"
bb_logged "page load stopped: still arriving when the error panel showed" || e2e_fail "no line for the stopped load"
covered || e2e_fail "the endless page shows (page colour share $(page_share))"
e2e_stop "$BB_PID"
e2e_log "ok"
