#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The box's list beside rofi's on the same 2,000 desktop entries: rofi -show
# drun from its start until its window is mapped, against a running Zephyr
# from the first key typed into its empty line until its list is mapped
# (both heard as MapNotify on the root window; medians over 10 rounds, the ratio
# rofi / Zephyr). Without rofi the comparison is skipped with a line.
# Usage: ZEPHYR_PROGRAM_DIR=build/Zephyr bash bench/launcher/launcher_rofi_bench.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/lib.sh"
E2E_NAME=launcher_rofi_bench
if ! command -v rofi >/dev/null; then
  echo "rofi is not installed: the list's comparison with rofi -show drun is skipped"
  exit 0
fi
e2e_setup
apps=$XDG_DATA_DIRS/applications
mkdir -p "$apps"
words=(Text Editor Image Viewer Music Player Office Writer Mail Terminal Files Calendar Chat Browser Notes Maps)
for ((i = 0; i < 2000; i++)); do
  printf '[Desktop Entry]\nType=Application\nName=%s %s %d\nGenericName=%s\nKeywords=%s;\nIcon=app%d\nExec=true %%U\n' \
    "${words[i % 16]}" "${words[(i / 16) % 16]}" "$i" "${words[(i + 3) % 16]}" "${words[(i + 5) % 16]}" "$i" \
    >"$apps/app$i.desktop"
done

e2e_write_settings "OneRun=1"
e2e_start
pid=$E2E_LAST_PID
e2e_wait_box "$pid"
e2e_point_at_line
# The applications are read after the box shows; a first key waits for them.
sleep 2

python3 - "$pid" <<'PY'
import ctypes, os, select, signal, statistics, subprocess, sys, time

class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
d = ctypes.c_void_p(x11.XOpenDisplay(None))
root = x11.XDefaultRootWindow(d)
x11.XSelectInput(d, ctypes.c_ulong(root), ctypes.c_long(1 << 19))  # SubstructureNotifyMask
x11.XFlush(d)
fd = x11.XConnectionNumber(d)
MAP, UNMAP = 19, 18

def key(name):
    code = x11.XKeysymToKeycode(d, x11.XStringToKeysym(name))
    xtst.XTestFakeKeyEvent(d, code, 1, ctypes.c_ulong(0))
    xtst.XTestFakeKeyEvent(d, code, 0, ctypes.c_ulong(0))
    x11.XFlush(d)

def drain():
    ev = XEvent()
    while x11.XPending(d):
        x11.XNextEvent(d, ctypes.byref(ev))

def wait_for(kind, limit=10.0):
    end = time.monotonic() + limit
    ev = XEvent()
    while time.monotonic() < end:
        while x11.XPending(d):
            x11.XNextEvent(d, ctypes.byref(ev))
            if ev.type == kind:
                return True
        select.select([fd], [], [], 0.01)
    return False

def rofi_round():
    drain()
    start = time.monotonic()
    p = subprocess.Popen(["rofi", "-show", "drun"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = wait_for(MAP)
    took = (time.monotonic() - start) * 1000
    p.send_signal(signal.SIGTERM)
    p.wait()
    time.sleep(0.3)
    return took if shown else None

def zephyr_round():
    drain()
    start = time.monotonic()
    key(b"e")
    shown = wait_for(MAP)
    took = (time.monotonic() - start) * 1000
    key(b"BackSpace")  # the empty line closes the list again
    wait_for(UNMAP, 5)
    time.sleep(0.3)
    return took if shown else None

# The first key of all waits for the applications being read: not counted.
zephyr_round()
rofi, zephyr = [], []
for i in range(10):
    for f, out in ((rofi_round, rofi), (zephyr_round, zephyr)) if i % 2 else ((zephyr_round, zephyr), (rofi_round, rofi)):
        t = f()
        if t is None:
            sys.exit("no window was mapped in a round of " + f.__name__)
        out.append(t)
r, z = statistics.median(rofi), statistics.median(zephyr)
print("2,000 entries: rofi -show drun start to its list shown %.1f ms, Zephyr's list shown after the first key %.1f ms "
      "(medians over 10 rounds), ratio rofi / Zephyr %.1f" % (r, z, r / z))
PY
e2e_stop "$pid"
