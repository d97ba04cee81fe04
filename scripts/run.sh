#!/usr/bin/env bash
# Installs what Tilora needs, builds it, serves the demo picture gallery on
# loopback and starts the game. The gallery server stops when the game ends.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$TILORA_ROOT/scripts/install-deps.sh"
tilora_build

# The embedded browser refuses to start as root unless its sandbox is off.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

site_pid=""
if [ -x "$TILORA_ROOT/scripts/serve-site.sh" ]; then
  bash "$TILORA_ROOT/scripts/serve-site.sh" & site_pid=$!
fi
trap '[ -n "$site_pid" ] && kill "$site_pid" 2>/dev/null || true' EXIT
"$TILORA_BUILD/bin/tilora"
