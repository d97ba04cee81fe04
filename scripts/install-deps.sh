#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Installs every Debian 12 package that building, running and testing Tilora needs.
# Idempotent: when everything is already there it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-webengine-dev qt6-image-formats-plugins
  libqt6svg6 qt6-qpa-plugins
  zlib1g-dev libjpeg62-turbo-dev libpng-dev libcurl4-openssl-dev libmicrohttpd-dev
  libcanberra-dev libcanberra-pulse
  libwmf-dev libexpat1-dev libwmf-bin libemf2svg-dev fonts-urw-base35
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus-daemon at-spi2-core x11-utils x11-xserver-utils xdotool imagemagick poppler-utils
  python3-pyatspi orca speech-dispatcher speech-dispatcher-audio-plugins speech-dispatcher-espeak-ng
  libjpeg-turbo-progs libvips-tools libxcb1-dev
  pulseaudio pulseaudio-utils
  qt6-wayland weston xwayland openbox qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2
  python3 clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev debhelper lintian
  sbuild mmdebstrap uidmap autopkgtest piuparts reuse
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
