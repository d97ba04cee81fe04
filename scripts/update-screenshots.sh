#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Takes the software catalogue's screenshots anew from the real program: runs
# the end-to-end screenshot tour headless (scripts/headless.sh) and copies
# the window pictures it keeps into packaging/screenshots (commit them after).
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$TILORA_ROOT/scripts/install-deps.sh"
tilora_build
cd "$TILORA_BUILD"
"$TILORA_ROOT/scripts/headless.sh" ctest --output-on-failure --no-tests=error -R '^ScreenshotTour\.'
cp tests/e2e/screenshots/*.png "$TILORA_ROOT/packaging/screenshots/"
ls -l "$TILORA_ROOT/packaging/screenshots"
