#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, running and testing Zephyr needs.
# Safe to run again: when everything is already installed it touches nothing.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ pkg-config
  # libraries of the two programs
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev
  libmpv-dev libpng-dev libgif-dev libx11-dev libxss-dev libstartup-notification0-dev
  qt6-translations-l10n
  # the English translations: lupdate/lrelease and CMake's Qt6LinguistTools
  qt6-l10n-tools qt6-tools-dev
  # the box's list of applications: desktop entries through GIO, pinyin through ICU
  libglib2.0-dev libicu-dev
  # what the program starts to open files, folders and addresses
  xdg-utils
  # unit tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the application list's benchmark measures against rofi's
  rofi
  # sanitized unit tests and fuzz targets: clang, its runtimes, its symbolizer
  clang libclang-rt-14-dev llvm-14
  # the layout check of the C++ sources
  clang-format-14
  # whole-program tests, screenshots and test media
  xvfb xauth xdotool x11-utils xclip imagemagick trayer ffmpeg mpv procps python3 strace
  openbox
  # a private session bus with a real notification service and a real media-controls client for the tests
  dbus-daemon dbus-bin dunst playerctl
  # a screen reader's view of the running program: the accessibility bus and its client library
  at-spi2-core python3-pyatspi
  # a CJK font for the Chinese texts; the Chinese and English locales the tests' desktops use
  fonts-wqy-microhei locales
  # the Debian packages (debian/) and their test (a fresh Debian root), the menu entry, MIME type and AppStream data
  dpkg-dev debhelper lintian mmdebstrap desktop-file-utils shared-mime-info libglib2.0-bin appstream curl
  # hardening-check, over the shipped programs
  devscripts
  # benchmarks only: a private sound server and the players and launcher they compare with
  pulseaudio pulseaudio-utils audacious rofi
)

missing=()
for p in "${packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]]; then
    missing+=("$p")
  fi
done

# The whole-program tests run on a Chinese and on an English desktop, as a
# user's would be: their locales must exist for the tools the tests drive
# (xdotool types what the locale's character set allows).
locales=(zh_CN.UTF-8 en_US.UTF-8)
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qixF "${l%.UTF-8}.utf8" || missing_locales+=("$l")
done

if ((${#missing[@]} == 0 && ${#missing_locales[@]} == 0)); then
  echo "install-deps: all ${#packages[@]} packages and ${#locales[@]} locales are installed"
  exit 0
fi

if ((EUID != 0)); then
  if command -v sudo >/dev/null; then
    exec sudo -- "$0" "$@"
  fi
  echo "install-deps: missing ${missing[*]} ${missing_locales[*]}; run this script as root" >&2
  exit 1
fi

if ((${#missing[@]} > 0)); then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
fi
for l in "${missing_locales[@]}"; do
  echo "install-deps: making the locale $l"
  localedef -i "${l%.UTF-8}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$l"
done
