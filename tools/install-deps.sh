#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Installs every Debian package that building, running and testing needs.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential binutils cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-arphic-uming fonts-dejavu-core
  unicode-data bzip2 python3 time gettext
  xvfb xauth imagemagick x11-utils xdotool
  dbus at-spi2-core python3-pyatspi bash-completion lintian man-db
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  desktop-file-utils appstream dpkg-dev file fakeroot
  qt6-multimedia-dev libsndfile1-dev pulseaudio pulseaudio-utils multimon-ng sox apt-file
  qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite  # the practice progress (Charts needs OpenGL's CMake files)
  fortunes-zh  # real traditional text for bench/telecode
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
