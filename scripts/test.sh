#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Installs what Tilora needs, builds it and its Debian package and runs the
# whole test suite headless: widget tests on Qt's offscreen platform, window
# and browser tests on an Xvfb server started here, the installed package's
# test on a server of its own. Ends with CTest's summary.
set -euo pipefail
source "$(dirname "$0")/env.sh"

# The game is compiled once, in build/, for the package and for the tests: the
# package is built first, without running the tests itself, and the suite
# then runs in the same build and installs that package.
DEB_BUILD_OPTIONS=nocheck bash "$TILORA_ROOT/scripts/package.sh"

# The embedded browser as root needs its sandbox off; software rendering.
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"

# Every run gets a session bus of its own, as a desktop has. Without one, the
# first window on the X server makes Qt's accessibility bridge ask libdbus to
# start a bus, which forks the whole test process; under the sanitizer that
# child can hang for good on a lock another thread held at the fork (seen
# while the browser's engine starts), and the test with it.
headless() { dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }

# Every core runs tests. Those on the test run's X server (label x11) take it
# one at a time; those with an X server of their own run beside them.
jobs="$(nproc)"
cd "$TILORA_BUILD"
headless ctest --output-on-failure --timeout 600 -j"$jobs"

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
# outside) run with those two checks off. Every other memory error and
# undefined behaviour still fails them. End-to-end tests that only repeat the
# normal build's with another window manager (the play-through, and the
# windows under openbox: the program's own code runs on the bare server too),
# the play by keyboard and the assistive-technology client's test, which drive
# the game from outside, and the installed package (made from the normal
# build) run there only.
BROWSER_TESTS='^(GalleryWindowTest\.|GalleryDownloadWindowTest\.|EachState/TornDownGallery\.|GalleryKeyboardTest\.|GalleryModuleOpening\.|GalleryReopeningTest\.|GalleryLifetimeTest\.|Ends/RendererEndsTest\.|GalleryStartFailureTest\.|Desktops/DesktopWindow\.Gallery)'
NORMAL_BUILD_ONLY='^Desktops/PlayThrough\.|^Desktops/DesktopWindow\..*/openbox|^AtSpi\.|^Keyboard\.'
headless ctest --preset asan -j"$jobs" -LE installed-package -E "$BROWSER_TESTS|$NORMAL_BUILD_ONLY"
# Without leak checking they need no full stacks either; the slow unwinder on
# every allocation of the browser's engine stalls its start.
# Neither can the dynamic type check know the engine's objects
# (cmake/Sanitizers-ubsan-browser.supp).
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0:new_delete_type_mismatch=0" \
UBSAN_OPTIONS="$UBSAN_OPTIONS:suppressions=$TILORA_ROOT/cmake/Sanitizers-ubsan-browser.supp" \
LSAN_OPTIONS="suppressions=$TILORA_ROOT/cmake/Sanitizers-lsan.supp:print_suppressions=0" \
  headless ctest --preset asan -j"$jobs" --timeout 180 -R "$BROWSER_TESTS" -E "$NORMAL_BUILD_ONLY"
