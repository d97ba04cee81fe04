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

# Every run gets a session bus of its own, as a desktop has. Without one, the
# first window on the X server makes Qt's accessibility bridge ask libdbus to
# start a bus, which forks the whole test process; under the sanitizer that
# child can hang for good on a lock another thread held at the fork (seen
# while the browser's engine starts), and the test with it.
headless() { dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }

cd "$TILORA_BUILD"
headless ctest --output-on-failure --timeout 600 -j2

# ---- Sanitizer run ----------------------------------------------------------
# The whole suite again, built with AddressSanitizer and UndefinedBehavior-
# Sanitizer (preset "asan", folder build-asan). Any report fails the command:
# memory errors and undefined behaviour stop the test at once, leaks are
# reported when a test program ends. Only leaks inside system libraries are
# suppressed (cmake/Sanitizers-lsan.supp).
cd "$TILORA_ROOT"
cmake --preset asan >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$TILORA_ROOT/cmake/Sanitizers-lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0"
# The embedded browser's own leaks cannot be told from ours (its frames carry
# no symbols), and its engine deletes some objects through a base of another
# size; so its window tests (and the game's gallery window driven from
# outside, built or installed) run with those two checks off. Every other
# memory error and undefined behaviour still fails them. The play-throughs
# (by mouse and by keyboard) and the assistive-technology client's test,
# which drive the game from outside, run in the normal build only.
BROWSER_TESTS='^(GalleryWindowTest\.|GalleryDownloadWindowTest\.|GalleryKeyboardTest\.|GalleryModuleOpening\.|GalleryReopeningTest\.|Desktops/DesktopWindow\.Gallery|InstalledGame\.)'
headless ctest --preset asan -j2 -E "$BROWSER_TESTS|^Desktops/PlayThrough\.|^AtSpi\.|^Keyboard\."
# Without leak checking they need no full stacks either; the slow unwinder on
# every allocation of the browser's engine stalls its start.
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0:new_delete_type_mismatch=0" \
LSAN_OPTIONS="suppressions=$TILORA_ROOT/cmake/Sanitizers-lsan.supp:print_suppressions=0" \
  headless ctest --preset asan -j2 --timeout 180 -R "$BROWSER_TESTS"
