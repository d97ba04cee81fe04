#!/usr/bin/env bash
# Installs what Tilora needs, builds it and runs the whole test suite headless:
# widget tests on Qt's offscreen platform, window and browser tests on an Xvfb
# server started here. Ends with CTest's summary.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$TILORA_ROOT/scripts/install-deps.sh"
tilora_build

# The embedded browser as root needs its sandbox off; software rendering.
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"

cd "$TILORA_BUILD"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600 -j2
