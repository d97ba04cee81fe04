#!/usr/bin/env bash
# Serves the demo picture gallery (drawn into the build tree) on loopback at
# the default site address, http://localhost:8642/. Runs until stopped.
set -euo pipefail
source "$(dirname "$0")/env.sh"
SITE_PORT="${TILORA_SITE_PORT:-8642}"
if [ ! -f "$TILORA_BUILD/site/tapetki/index.html" ]; then
  echo "serve-site: the demo site is not built yet ($TILORA_BUILD/site); build the project first" >&2
  exit 1
fi
exec python3 -m http.server --bind 127.0.0.1 "$SITE_PORT" --directory "$TILORA_BUILD/site"
