#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package from start to end: CPack makes it, lintian finds no error
# and no unhardened binary in it, every program and module in it passes
# hardening-check with no library search path outside the system and its own
# folder, and on a fresh Debian 12 (minbase, made here with mmdebstrap) apt
# installs it with what it depends on; the installed /usr/bin/Zephyr shows its
# box and tray icon on an X server of this machine and ends cleanly on TERM;
# `apt-get purge` then leaves nothing of the package behind.
#
# Needs root (chroot, mounts) and Debian's mirror. Input: ZEPHYR_BUILD_DIR, a
# built tree, and ZEPHYR_FORTIFIED=0 if it was built without optimisation
# (ctest sets both). ZEPHYR_PACKAGE_KEEP=1 keeps the scratch folder
# (the root file system is removed in any case); ZEPHYR_DEBIAN_MIRROR replaces
# deb.debian.org.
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

# Everything done in the root runs in a private mount namespace (see the end
# of this file), so its mounts vanish with it whatever happens to this script.
in_root() { chroot "$ROOT" "$@"; }

phase_in_root() {
  mount -t proc proc "$ROOT/proc"
  mount --rbind /dev "$ROOT/dev"
  mkdir -p "$ROOT/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$ROOT/tmp/.X11-unix"

  log "installing the package with apt"
  cp "$DEB" "$ROOT/tmp/zephyr.deb"
  local start=$SECONDS
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    /tmp/zephyr.deb >"$SCRATCH/apt-install.log" 2>&1 ||
    { tail -n 30 "$SCRATCH/apt-install.log" >&2; fail "apt could not install the package"; }
  log "installed in $((SECONDS - start)) s"
  [[ $(in_root dpkg-query -W -f='${Status}' zephyr) == "install ok installed" ]] ||
    fail "dpkg does not count the package as installed"
  [[ -f $ROOT/usr/lib/zephyr/system-install ]] || fail "the program folder carries no system-install marker"
  in_root dpkg-query -L zephyr >"$SCRATCH/files.txt"

  start_installed
  log "purging the package"
  in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q zephyr >"$SCRATCH/apt-purge.log" 2>&1 ||
    { tail -n 30 "$SCRATCH/apt-purge.log" >&2; fail "apt could not purge the package"; }
  check_gone
}

# Starts the installed program as a user would, from PATH, and ends it.
start_installed() {
  mkdir -p "$ROOT/tmp/user/home" "$ROOT/tmp/user/config"
  mkdir -m 700 "$ROOT/tmp/user/runtime"
  cp "$XAUTHORITY" "$ROOT/tmp/user/Xauthority"
  chroot "$ROOT" env -i PATH=/usr/bin:/bin HOME=/tmp/user/home LANG=C.UTF-8 \
    DISPLAY="$DISPLAY" XAUTHORITY=/tmp/user/Xauthority XDG_RUNTIME_DIR=/tmp/user/runtime \
    XDG_CONFIG_HOME=/tmp/user/config DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb \
    Zephyr >"$SCRATCH/zephyr.log" 2>&1 </dev/null &
  PROGRAM_PID=$!
  log "started /usr/bin/Zephyr in the root (pid $PROGRAM_PID)"
  zx_wait_until 60 has_box "$PROGRAM_PID" ||
    { cat "$SCRATCH/zephyr.log" >&2; fail "the installed program showed no box"; }
  # The tray icon is read from the program folder the launcher's link leads to.
  zx_wait_until 20 has_tray_icon "$PROGRAM_PID" ||
    { cat "$SCRATCH/zephyr.log" >&2; fail "the installed program showed no tray icon"; }
  log "box and tray icon shown"
  kill -TERM "$PROGRAM_PID"
  local status=0
  zx_wait_until 15 gone "$PROGRAM_PID" || fail "the program did not end on TERM"
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  ((status == 0)) || { cat "$SCRATCH/zephyr.log" >&2; fail "the program ended with status $status"; }
}

gone() { ! kill -0 "$1" 2>/dev/null; }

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

check_gone() {
  ! in_root dpkg-query -L zephyr >/dev/null 2>&1 || fail "dpkg still lists the package's files"
  local status
  status=$(in_root dpkg-query -W -f='${Status}' zephyr 2>/dev/null || true)
  [[ -z $status || $status == *" not-installed" ]] || fail "dpkg still counts the package: $status"
  local path left=()
  while read -r path; do
    # Folders such as /usr/share stay; everything the package alone brought goes.
    [[ -d $ROOT$path && ! -L $ROOT$path ]] && continue
    [[ -e $ROOT$path || -L $ROOT$path ]] && left+=("$path")
  done <"$SCRATCH/files.txt"
  ((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
  [[ ! -e $ROOT/usr/lib/zephyr ]] || fail "/usr/lib/zephyr is left after purge"
  [[ ! -e $ROOT/usr/share/doc/zephyr ]] || fail "/usr/share/doc/zephyr is left after purge"
  log "nothing of the package is left"
}

if [[ ${1:-} == --mounted ]]; then
  PROGRAM_PID=
  trap '[[ -n $PROGRAM_PID ]] && kill -KILL "$PROGRAM_PID" 2>/dev/null; true' EXIT
  phase_in_root
  exit 0
fi

# ---- outside the namespace: the package, lintian, the root and the display

((EUID == 0)) || { log "SKIP: needs root for chroot and mounts"; exit 77; }
: "${ZEPHYR_BUILD_DIR:?the build tree}"
for tool in cpack lintian mmdebstrap unshare Xvfb xdotool trayer readelf objdump hardening-check; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/zephyr-package.XXXXXX")
ROOT=$SCRATCH/root
cleanup() {
  local status=$?
  set +e
  zx_stop
  # Nothing may be mounted in the root when it is removed; the namespace
  # normally took its mounts along, this is for a namespace still alive.
  if [[ -d $ROOT ]]; then
    if grep -q " $ROOT/" /proc/self/mountinfo; then
      umount -R -l "$ROOT"/{proc,dev,tmp/.X11-unix} 2>/dev/null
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

log "making the package"
cpack --config "$ZEPHYR_BUILD_DIR/CPackConfig.cmake" -B "$SCRATCH/package" >"$SCRATCH/cpack.log" 2>&1 ||
  { cat "$SCRATCH/cpack.log" >&2; fail "cpack failed"; }
DEB=$(find "$SCRATCH/package" -maxdepth 1 -name 'zephyr_*.deb' -print -quit)
[[ -n $DEB ]] || fail "cpack made no zephyr_*.deb"
log "made $(basename "$DEB")"

lintian --tag-display-limit 0 "$DEB" >"$SCRATCH/lintian.log" 2>&1 || true
cat "$SCRATCH/lintian.log" >&2
! grep -q '^E:' "$SCRATCH/lintian.log" || fail "lintian found errors"
! grep -q 'hardening-no-' "$SCRATCH/lintian.log" || fail "lintian finds a binary without hardening"

# The package's own files, stripped as they ship: every ELF file among them
# has no empty or relative library search path entry and passes hardening-check.
dpkg-deb -x "$DEB" "$SCRATCH/contents"
elf_count=0
while read -r file; do
  check_search_path "$file" || fail "a library search path in the package reaches outside"
  check_hardening "$file" || fail "hardening-check fails on ${file#"$SCRATCH/contents"}"
  elf_count=$((elf_count + 1))
done < <(elf_files "$SCRATCH/contents")
((elf_count >= 3)) || fail "the package holds $elf_count ELF files, not the programs and the engine module"
log "$elf_count ELF files pass hardening-check"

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

export SCRATCH ROOT DEB
unshare --mount --propagation private -- bash "${BASH_SOURCE[0]}" --mounted
log "ok"
