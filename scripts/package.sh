#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Builds the Debian packages (tilora and tilora-dbgsym) and checks them with
# lintian. They are built in build/, the folder the test command builds and
# tests in, so a build that is there already is reused, not compiled again.
# dpkg-buildpackage writes the packages beside the source folder:
#   sudo apt-get install ../tilora_*.deb
# DEB_BUILD_OPTIONS is passed on (the test command gives nocheck: it runs the
# tests itself); without a parallel= in it, every core builds.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$TILORA_ROOT/scripts/install-deps.sh"
cd "$TILORA_ROOT"

case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
esac
# dh skips a build it has stamped as done, and the sources may have changed
# since; without the clean before, build/ stays.
rm -f debian/debhelper-build-stamp
dpkg-buildpackage -us -uc -b --no-pre-clean

version="$(dpkg-parsechangelog -S Version)"
lintian --display-info --fail-on error,warning "../tilora_${version}_$(dpkg --print-architecture).changes"
