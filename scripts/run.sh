#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Installs what Tilora needs, builds it and starts the game. The game serves
# its demo picture gallery itself.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$TILORA_ROOT/scripts/install-deps.sh"
tilora_build

# The embedded browser refuses to start as root unless its sandbox is off.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

exec "$TILORA_BUILD/bin/tilora"
