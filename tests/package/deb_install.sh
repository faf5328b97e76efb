#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages from start to end: dpkg-buildpackage makes zephyr-desktop
# and zephyr-bluebird from debian/ in a copy of the source; lintian finds no
# warning in the source or the binary packages; every program and module in
# them passes hardening-check with no library search path outside the system;
# the AppStream data and the menu entry validate. On a fresh Debian 12
# (minbase, made here with mmdebstrap) apt installs both; /usr/bin/zephyr
# shows its box and tray icon on an X server of this machine, and its tray
# item "打开 青鸟" ("Open Bluebird" on its English desktop) starts the
# installed Bluebird, which shows a local news page.
# With zephyr-bluebird removed alone, the same item's note (read from a
# notification service on a private bus) says which package is missing.
# `apt-get purge` of both then leaves nothing of them behind.
#
# Needs root (chroot, mounts) and Debian's mirror. Input: ZEPHYR_SOURCE_DIR,
# the source tree (default: this checkout). ZEPHYR_PACKAGE_JOBS sets the
# build's parallel jobs (default: up to 8); ZEPHYR_PACKAGE_KEEP=1 keeps the
# scratch folder (the root file system is removed in any case);
# ZEPHYR_DEBIAN_MIRROR replaces deb.debian.org.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../scripts/lib/xsession.sh
source "$here/../../scripts/lib/xsession.sh"
# shellcheck source=elf_checks.sh
source "$here/elf_checks.sh"

log() { printf '[deb_install] %s\n' "$*" >&2; }
fail() {
  log "FAIL: $*"
  exit 1
}

packages=(zephyr-desktop zephyr-bluebird)
# The installed program runs on an English desktop (LANG=C.UTF-8), so it
# speaks the English built into the package.
news_text="Bluebird is not installed. Please install the zephyr-bluebird package."

# Everything done in the root runs in a private mount namespace (see the end
# of this file), so its mounts vanish with it whatever happens to this script.
in_root() { chroot "$ROOT" "$@"; }
apt_in_root() {
  local name=$1
  shift
  in_root env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >"$SCRATCH/apt-$name.log" 2>&1 ||
    { tail -n 30 "$SCRATCH/apt-$name.log" >&2; fail "apt-get $* failed"; }
}
status_of() { in_root dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true; }

phase_in_root() {
  mount -t proc proc "$ROOT/proc"
  mount --rbind /dev "$ROOT/dev"
  mkdir -p "$ROOT/tmp/.X11-unix" "$ROOT/tmp/bus"
  mount --bind /tmp/.X11-unix "$ROOT/tmp/.X11-unix"
  mount --bind "$SCRATCH/bus" "$ROOT/tmp/bus"

  log "installing both packages with apt"
  mkdir -p "$ROOT/tmp/debs"
  cp "$SCRATCH"/out/*.deb "$ROOT/tmp/debs/"
  local start=$SECONDS package debs=()
  for package in "$SCRATCH"/out/*.deb; do debs+=("/tmp/debs/${package##*/}"); done
  apt_in_root install install --no-install-recommends "${debs[@]}"
  log "installed in $((SECONDS - start)) s"
  for package in "${packages[@]}"; do
    [[ $(status_of "$package") == "install ok installed" ]] || fail "dpkg does not count $package as installed"
    in_root dpkg-query -L "$package" >>"$SCRATCH/files.txt"
  done
  [[ $(readlink "$ROOT/usr/bin/zephyr") == ../lib/zephyr-desktop/Zephyr ]] ||
    fail "/usr/bin/zephyr does not lead to the program: $(readlink "$ROOT/usr/bin/zephyr" || true)"
  [[ ! -e $ROOT/usr/bin/Zephyr ]] || fail "a capitalised command /usr/bin/Zephyr is installed"
  [[ -f $ROOT/usr/lib/zephyr-desktop/system-install ]] || fail "the program folder carries no system-install mark"
  [[ -f $ROOT/usr/share/zephyr-desktop/skin/other/Help.txt ]] || fail "no help text in /usr/share/zephyr-desktop"

  start_installed
  open_news
  zx_wait_until 60 news_window || { cat "$SCRATCH/zephyr.log" >&2; fail "the tray item showed no Bluebird window"; }
  local news_pid
  news_pid=$(xdotool getwindowpid "$NEWS_WINDOW")
  [[ $(readlink "/proc/$news_pid/exe") == "$ROOT/usr/lib/zephyr-desktop/Bluebird" ]] ||
    fail "the news window is not the installed Bluebird: $(readlink "/proc/$news_pid/exe")"
  zx_wait_until 30 news_shown "$news_pid" || fail "Bluebird did not show the local news page"
  log "Bluebird (pid $news_pid) showed the news page"
  kill -TERM "$news_pid"
  zx_wait_until 15 gone "$news_pid" || fail "Bluebird did not end on TERM"
  stop_installed

  log "removing zephyr-bluebird alone"
  apt_in_root remove remove zephyr-bluebird
  [[ $(status_of zephyr-desktop) == "install ok installed" ]] || fail "removing zephyr-bluebird took zephyr-desktop along"
  [[ ! -e $ROOT/usr/lib/zephyr-desktop/Bluebird ]] || fail "Bluebird is left after its package was removed"
  start_installed
  local before
  before=$(notes_saying "$news_text" | wc -l)
  open_news
  zx_wait_until 20 more_notes_saying "$news_text" "$before" ||
    { tail -n 5 "$SCRATCH"/notes/* >&2 2>/dev/null; fail "no note \"$news_text\" from the news item"; }
  log "the news item says: $news_text"
  stop_installed

  log "purging both packages"
  apt_in_root purge purge "${packages[@]}"
  check_gone
}

# Starts the installed program as a user would, from PATH, on the private bus.
# The news page is a local one, and root cannot run the browser's sandbox:
# only this test turns it off.
start_installed() {
  mkdir -p "$ROOT/tmp/user/home" "$ROOT/tmp/user/config"
  [[ -d $ROOT/tmp/user/runtime ]] || mkdir -m 700 "$ROOT/tmp/user/runtime"
  cp "$XAUTHORITY" "$ROOT/tmp/user/Xauthority"
  chroot "$ROOT" env -i PATH=/usr/bin:/bin HOME=/tmp/user/home LANG=C.UTF-8 \
    DISPLAY="$DISPLAY" XAUTHORITY=/tmp/user/Xauthority XDG_RUNTIME_DIR=/tmp/user/runtime \
    XDG_CONFIG_HOME=/tmp/user/config DBUS_SESSION_BUS_ADDRESS=unix:path=/tmp/bus/socket QT_QPA_PLATFORM=xcb \
    BLUEBIRD_NEWS_URL="$NEWS_URL" QTWEBENGINE_DISABLE_SANDBOX=1 QT_LOGGING_RULES="zephyr.news.debug=true" \
    zephyr >>"$SCRATCH/zephyr.log" 2>&1 </dev/null &
  PROGRAM_PID=$!
  log "started /usr/bin/zephyr in the root (pid $PROGRAM_PID)"
  zx_wait_until 60 has_box "$PROGRAM_PID" ||
    { cat "$SCRATCH/zephyr.log" >&2; fail "the installed program showed no box"; }
  # The tray icon is read from /usr/share/zephyr-desktop, which the program
  # finds from its own folder.
  zx_wait_until 20 has_tray_icon "$PROGRAM_PID" ||
    { cat "$SCRATCH/zephyr.log" >&2; fail "the installed program showed no tray icon"; }
  log "box and tray icon shown"
}

stop_installed() {
  kill -TERM "$PROGRAM_PID"
  local status=0
  zx_wait_until 15 gone "$PROGRAM_PID" || fail "the program did not end on TERM"
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  ((status == 0)) || { cat "$SCRATCH/zephyr.log" >&2; fail "the program ended with status $status"; }
}

# The tray menu's third item, "打开 青鸟".
open_news() {
  zx_wait_until 10 tray_icon_clicked "$PROGRAM_PID" || fail "no tray icon to click"
  zx_wait_until 10 has_menu "$PROGRAM_PID" || fail "the tray menu did not open"
  xdotool key --delay 80 Down Down Down Return
}

gone() { ! kill -0 "$1" 2>/dev/null; }

# A right click on the tray icon. A small window of the program that goes
# between being listed and being clicked fails the click with an X error, so
# the list is read and the click tried again.
tray_icon_clicked() {
  local icon
  icon=$(windows_of "$1" | awk '$2 > 1 && $2 <= 64 && $3 <= 64 { print $1; exit }')
  [[ -n $icon ]] && xdotool mousemove --window "$icon" 8 8 click 3 2>/dev/null
}

# Visible windows of a process as "ID WIDTH HEIGHT".
windows_of() {
  local w WIDTH HEIGHT
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    WIDTH="" HEIGHT=""
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')" || continue
    [[ -n $WIDTH ]] && echo "$w $WIDTH $HEIGHT"
  done
}

# The box: a 340 x 100 window named "Zephyr".
has_box() {
  kill -0 "$1" 2>/dev/null || return 99
  local w width height
  while read -r w width height; do
    [[ $width == 340 && $height == 100 && $(xdotool getwindowname "$w" 2>/dev/null) == Zephyr ]] && return 0
  done < <(windows_of "$1")
  return 1
}

has_tray_icon() {
  kill -0 "$1" 2>/dev/null || return 99
  windows_of "$1" | awk '$2 > 1 && $2 <= 64 && $3 <= 64 { found = 1 } END { exit !found }'
}

# A window besides the box and the icon: the menu.
has_menu() {
  kill -0 "$1" 2>/dev/null || return 99
  windows_of "$1" | awk '!($2 == 340 && $3 == 100) && ($2 > 64 || $3 > 64) { found = 1 } END { exit !found }'
}

# Bluebird's window: 601 x 431, named "Bluebird" on this English desktop. Sets NEWS_WINDOW.
news_window() {
  local w WIDTH HEIGHT
  # Qt makes the shown window anew, under another id, when the browser is
  # shown, just before Bluebird logs the load: look only after that.
  grep -qF "zephyr.news: loading" "$SCRATCH/zephyr.log" || return 1
  for w in $(xdotool search --onlyvisible --name '^Bluebird$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')" || continue
    if [[ ${WIDTH:-} == 601 && ${HEIGHT:-} == 431 ]]; then
      NEWS_WINDOW=$w
      return 0
    fi
  done
  return 1
}

# Bluebird logs the page it accepted; its output goes where the program's does.
news_shown() {
  kill -0 "$1" 2>/dev/null || return 99
  grep -qF "zephyr.news: news page shown" "$SCRATCH/zephyr.log"
}

notes_saying() { grep -lxF -- "$1" "$SCRATCH"/notes/* 2>/dev/null || true; }
more_notes_saying() { (($(notes_saying "$1" | wc -l) > $2)); }

check_gone() {
  local package status path left=()
  for package in "${packages[@]}"; do
    ! in_root dpkg-query -L "$package" >/dev/null 2>&1 || fail "dpkg still lists the files of $package"
    status=$(status_of "$package")
    [[ -z $status || $status == *" not-installed" ]] || fail "dpkg still counts $package: $status"
  done
  while read -r path; do
    # Folders such as /usr/share stay; everything the packages alone brought goes.
    [[ -d $ROOT$path && ! -L $ROOT$path ]] && continue
    [[ -e $ROOT$path || -L $ROOT$path ]] && left+=("$path")
  done <"$SCRATCH/files.txt"
  ((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
  for path in /usr/lib/zephyr-desktop /usr/share/zephyr-desktop /usr/share/doc/zephyr-desktop \
    /usr/share/doc/zephyr-bluebird; do
    [[ ! -e $ROOT$path ]] || fail "$path is left after purge"
  done
  log "nothing of the packages is left"
}

if [[ ${1:-} == --mounted ]]; then
  PROGRAM_PID=
  trap '[[ -n $PROGRAM_PID ]] && kill -KILL "$PROGRAM_PID" 2>/dev/null; true' EXIT
  phase_in_root
  exit 0
fi

# ---- outside the namespace: the packages, lintian, the root and the display

((EUID == 0)) || { log "SKIP: needs root for chroot and mounts"; exit 77; }
source_dir=${ZEPHYR_SOURCE_DIR:-$(cd "$here/../.." && pwd)}
for tool in dpkg-buildpackage dpkg-source dh lintian appstreamcli desktop-file-validate mmdebstrap unshare \
  Xvfb xdotool trayer dbus-daemon dunst python3 curl git readelf objdump hardening-check; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-package.XXXXXX")
ROOT=$SCRATCH/root
BACKGROUND=()
cleanup() {
  local status=$? pid
  set +e
  for pid in "${BACKGROUND[@]}"; do zx_end "$pid"; done
  zx_stop
  # Nothing may be mounted in the root when it is removed; the namespace
  # normally took its mounts along, this is for a namespace still alive.
  if [[ -d $ROOT ]]; then
    if grep -q " $ROOT/" /proc/self/mountinfo; then
      umount -R -l "$ROOT"/{proc,dev,tmp/.X11-unix,tmp/bus} 2>/dev/null
    fi
    rm -rf --one-file-system "$ROOT"
  fi
  if ((status == 0)) && [[ ${ZEPHYR_PACKAGE_KEEP:-} != 1 ]]; then
    rm -rf "$SCRATCH"
  else
    log "kept $SCRATCH"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The tracked and new files of the checkout, without what a build left in it.
log "copying the source"
build_dir=$SCRATCH/build/zephyr-desktop
mkdir -p "$build_dir"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [[ -e $source_dir/$file ]] && printf '%s\0' "$file"; done |
  tar -C "$source_dir" --null -T - -cf - | tar -C "$build_dir" -xf -

# The source package first, from the clean tree: lintian reads debian/ in it.
(cd "$SCRATCH/build" && dpkg-source -b zephyr-desktop >"$SCRATCH/dpkg-source.log" 2>&1) ||
  { cat "$SCRATCH/dpkg-source.log" >&2; fail "dpkg-source could not make the source package"; }

jobs=${ZEPHYR_PACKAGE_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
log "building the packages (dpkg-buildpackage, $jobs jobs)"
start=$SECONDS
(cd "$build_dir" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b \
  >"$SCRATCH/dpkg-buildpackage.log" 2>&1) ||
  { tail -n 40 "$SCRATCH/dpkg-buildpackage.log" >&2; fail "dpkg-buildpackage failed"; }
log "built in $((SECONDS - start)) s"
mkdir -p "$SCRATCH/out"
for package in "${packages[@]}"; do
  deb=$(find "$SCRATCH/build" -maxdepth 1 -name "${package}_*.deb" -print -quit)
  [[ -n $deb ]] || fail "dpkg-buildpackage made no ${package}_*.deb"
  cp "$deb" "$SCRATCH/out/"
done
changes=$(find "$SCRATCH/build" -maxdepth 1 -name 'zephyr-desktop_*.changes' -print -quit)
dsc=$(find "$SCRATCH/build" -maxdepth 1 -name 'zephyr-desktop_*.dsc' -print -quit)
[[ -n $changes && -n $dsc ]] || fail "no .changes or .dsc"

lintian_ok=1
for artefact in "$dsc" "$changes"; do
  lintian --fail-on warning --tag-display-limit 0 "$artefact" >>"$SCRATCH/lintian.log" 2>&1 || lintian_ok=0
done
cat "$SCRATCH/lintian.log" >&2
((lintian_ok)) || fail "lintian finds warnings or errors"

# Each package's own files, stripped as they ship: every ELF file among them
# has no empty or relative library search path entry and passes hardening-check.
elf_count=0
for deb in "$SCRATCH"/out/*.deb; do
  dpkg-deb -x "$deb" "$SCRATCH/contents"
done
while read -r file; do
  check_search_path "$file" || fail "a library search path in the packages reaches outside"
  check_hardening "$file" || fail "hardening-check fails on ${file#"$SCRATCH/contents"}"
  elf_count=$((elf_count + 1))
done < <(elf_files "$SCRATCH/contents")
((elf_count == 3)) || fail "the packages hold $elf_count ELF files, not the two programs and the engine module"
log "$elf_count ELF files pass hardening-check"
[[ -f $SCRATCH/contents/usr/lib/zephyr-desktop/Bluebird ]] || fail "Bluebird is not in the packages"
dpkg-deb -c "$SCRATCH"/out/zephyr-desktop_*.deb | grep -q '/Bluebird$' && fail "zephyr-desktop holds Bluebird"
dpkg-deb -f "$SCRATCH"/out/zephyr-desktop_*.deb Depends | grep -qi webengine &&
  fail "zephyr-desktop depends on Qt WebEngine"
appstreamcli validate --no-net "$SCRATCH"/contents/usr/share/metainfo/*.metainfo.xml >"$SCRATCH/appstream.log" 2>&1 ||
  { cat "$SCRATCH/appstream.log" >&2; fail "the AppStream data does not validate"; }
desktop-file-validate "$SCRATCH"/contents/usr/share/applications/*.desktop ||
  fail "the menu entry does not validate"

mirror=${ZEPHYR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${ZEPHYR_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
log "making a Debian 12 root with mmdebstrap"
start=$SECONDS
# Unsafe I/O: this root lives for a few minutes, and dpkg's syncs are most of
# the time an install takes here.
mmdebstrap --variant=minbase --dpkgopt=force-unsafe-io --skip=cleanup/apt/lists bookworm "$ROOT" \
  "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
  "deb $security bookworm-security main" >"$SCRATCH/mmdebstrap.log" 2>&1 ||
  { tail -n 30 "$SCRATCH/mmdebstrap.log" >&2; fail "mmdebstrap failed"; }
log "root made in $((SECONDS - start)) s"
# Packages this machine already fetched need not come over the network again:
# apt takes a file from its cache when name and checksum match.
cp -al /var/cache/apt/archives/*.deb "$ROOT/var/cache/apt/archives/" 2>/dev/null || true

zx_start_xvfb "$SCRATCH/x" || fail "no X server"
zx_start_trayer "$SCRATCH/trayer.log" || fail "no tray"

# A private session bus with a notification service that writes down every
# note it shows, one file each; the root reaches the bus through its socket.
mkdir -p "$SCRATCH/bus" "$SCRATCH/notes" "$SCRATCH/bin"
dbus-daemon --config-file="$here/../e2e/private-bus.conf" --address="unix:path=$SCRATCH/bus/socket" \
  --nofork --nopidfile >"$SCRATCH/dbus.log" 2>&1 &
BACKGROUND+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$SCRATCH/bus/socket
cat >"$SCRATCH/bin/record-note" <<SH
#!/usr/bin/env bash
printf '%s\n' "\$DUNST_SUMMARY" "\$DUNST_BODY" >'$SCRATCH/notes/'"\$DUNST_ID"
SH
chmod +x "$SCRATCH/bin/record-note"
cat >"$SCRATCH/dunstrc" <<INI
[global]
    monitor = 0
    follow = none
[record]
    summary = "*"
    script = $SCRATCH/bin/record-note
INI
service_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q 'boolean true'
}
zx_wait_until 10 test -S "$SCRATCH/bus/socket" || fail "the private bus did not start"
XDG_DATA_DIRS=/usr/share dunst -config "$SCRATCH/dunstrc" >"$SCRATCH/dunst.log" 2>&1 </dev/null &
BACKGROUND+=($!)
zx_wait_until 15 service_up || fail "dunst did not take the notification service"

# The news page, served on this machine (the root shares its network).
mkdir -p "$SCRATCH/site"
printf '<!DOCTYPE html><html><head><title>Bluebird</title></head><body>news</body></html>\n' >"$SCRATCH/site/news.html"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$SCRATCH/site" >"$SCRATCH/http.log" 2>&1 &
BACKGROUND+=($!)
NEWS_URL=http://127.0.0.1:$port/news.html
served() { curl -fsS "$NEWS_URL" >/dev/null 2>&1; }
zx_wait_until 10 served || fail "the local web server did not start"

export SCRATCH ROOT NEWS_URL
unshare --mount --propagation private -- bash "${BASH_SOURCE[0]}" --mounted
log "ok in $SECONDS s"
