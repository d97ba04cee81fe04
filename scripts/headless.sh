#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Runs a command as on a desktop with no screen: a runtime folder of its own
# (unless the caller has one), a session bus of its own and an Xvfb server of
# its own with the test screen (tests/xserver/screen-geometry), and the
# embedded browser's variables. Used by the test command, the screenshot
# script and the Debian package's build:
#   scripts/headless.sh ctest ...
# A session bus of its own: without one, the first window on the X server
# makes Qt's accessibility bridge ask libdbus to start a bus, which forks the
# whole test process (under the sanitizer that child can hang on a lock
# another thread held at the fork).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
screen="$(< "$root/tests/xserver/screen-geometry")"

runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -w "$XDG_RUNTIME_DIR" ]; then
  runtime="$(mktemp -d "${TMPDIR:-/tmp}/tilora-runtime.XXXXXX")"
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR="$runtime"
fi

# The browser's engine renders in software; as root it starts only with its
# sandbox off (a user's own run keeps it).
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

status=0
dbus-run-session -- xvfb-run -a -s "-screen 0 $screen" "$@" || status=$?
if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
exit "$status"
