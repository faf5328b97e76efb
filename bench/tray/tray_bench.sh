#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How quickly Alt+R hides and shows the box: from the key event sent to the X
# server until the box is unmapped or mapped, median over 20 presses. And what
# power saving costs an idle program: its processor time over 60 s with power
# saving on, against a run with it off.
# Usage: ZEPHYR_PROGRAM_DIR=build/Zephyr bash bench/tray/tray_bench.sh [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/lib.sh"
E2E_NAME=tray_bench
e2e_setup
seconds=${1:-60}

e2e_write_settings "OneRun=1"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
sleep 1

# XTest presses Alt+R on a connection of its own, which also hears the box's
# window being mapped and unmapped.
python3 - "$E2E_BOX" <<'PY'
import ctypes, select, statistics, sys, time

class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
d = ctypes.c_void_p(x11.XOpenDisplay(None))
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
box = int(sys.argv[1])
x11.XSelectInput(d, ctypes.c_ulong(box), ctypes.c_long(1 << 17))  # StructureNotifyMask
x11.XFlush(d)
alt = x11.XKeysymToKeycode(d, x11.XStringToKeysym(b"Alt_L"))
r = x11.XKeysymToKeycode(d, x11.XStringToKeysym(b"r"))
fd = x11.XConnectionNumber(d)
MAP, UNMAP = 19, 18

def press():
    for code, down in ((alt, 1), (r, 1), (r, 0), (alt, 0)):
        xtst.XTestFakeKeyEvent(d, code, down, ctypes.c_ulong(0))
    x11.XFlush(d)

def wait_for(kind, limit=5.0):
    end = time.monotonic() + limit
    ev = XEvent()
    while time.monotonic() < end:
        while x11.XPending(d):
            x11.XNextEvent(d, ctypes.byref(ev))
            if ev.type == kind:
                return True
        select.select([fd], [], [], 0.05)
    return False

times = []
for i in range(20):
    want = UNMAP if i % 2 == 0 else MAP
    time.sleep(0.2)
    start = time.monotonic()
    press()
    if not wait_for(want):
        sys.exit("the box did not %s after Alt+R" % ("hide" if want == UNMAP else "show"))
    times.append((time.monotonic() - start) * 1000)
print("Alt+R to the box %s: median %.1f ms over 20 presses (min %.1f, max %.1f; target < 30 ms)"
      % ("hidden or shown", statistics.median(times), min(times), max(times)))
PY
e2e_stop "$pid"

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# idle_cpu ELECTRICITY: the processor share of an idle program over the
# measured seconds, in % of one core.
idle_cpu() {
  e2e_write_settings "OneRun=1" "electricity=$1"
  e2e_start
  local p=$E2E_LAST_PID t0 s0 t1 s1
  e2e_wait_box "$p"
  sleep 2
  t0=$(cpu_ticks "$p"); s0=$(date +%s%N)
  sleep "$seconds"
  t1=$(cpu_ticks "$p"); s1=$(date +%s%N)
  e2e_stop "$p"
  awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" 'BEGIN {printf "%.3f", 100 * (t / hz) / (ns / 1e9)}'
}
off=$(idle_cpu False)
on=$(idle_cpu True)
printf 'idle processor over %s s: power saving off %s %%, on %s %% of one core (difference %s; target < 0.1)\n' \
  "$seconds" "$off" "$on" "$(awk -v a="$on" -v b="$off" 'BEGIN {printf "%.3f", a - b}')"
