#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Installs what Tilora needs and runs every check headless, each step timed:
#   licence      every file says its licence and copyright (reuse lint)
#   noopt        the package's build configured with DEB_BUILD_OPTIONS=noopt
#                compiles everything at -O0 (scripts/check-noopt.sh)
#   package      the Debian source package built as Debian's build machines
#                build it (scripts/package.sh --clean: sbuild in a clean
#                chroot, as an unprivileged user, with no network); the
#                whole test suite of the normal build runs there, then
#                lintian at every level
#   autopkgtest  the package's own tests (debian/tests) on the packages just
#                built, installed on this machine
#   autopkgtest-clean  the same in a clean chroot
#   piuparts     installing and purging those packages in a clean chroot
#   asan         the suite again, built with the sanitizers
# The normal build is compiled and tested once, inside the package's build;
# the sanitizer build is the test command's own, in build-asan/.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$TILORA_ROOT/scripts/install-deps.sh"

timings=()
current=""
started=0
# A step that fails ends the command (set -e); the report names it.
step() {
  current="$1"
  started="$SECONDS"
  shift
  echo "==== $current"
  "$@"
  timings+=("$(printf '%-18s %5d s' "$current" $((SECONDS - started)))")
  current=""
}
report() {
  local line
  if [ -n "$current" ]; then
    timings+=("$(printf '%-18s %5d s FAILED' "$current" $((SECONDS - started)))")
  fi
  echo "==== time per step"
  for line in "${timings[@]}"; do echo "$line"; done
}
trap report EXIT

version="$(dpkg-parsechangelog -l "$TILORA_ROOT/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
# The game's package; its debugging information is only checked by lintian.
debs=("$TILORA_PACKAGE_DIR/tilora_${version}_$arch.deb")

# Only one run on the machine has the package installed at a time.
installed_package_turn=/run/lock/tilora-installed-package.lock

run_autopkgtest() {
  local source="$TILORA_PACKAGE_DIR/source"
  rm -rf "$source" "$TILORA_PACKAGE_DIR/autopkgtest"
  dpkg-source --extract "$TILORA_PACKAGE_DIR/tilora_$version.dsc" "$source" >/dev/null
  local status=0
  flock "$installed_package_turn" autopkgtest --output-dir "$TILORA_PACKAGE_DIR/autopkgtest" \
    "$source/" "${debs[0]}" -- null || status=$?
  # The null runner leaves the package on this machine.
  flock "$installed_package_turn" apt-get purge -y -q tilora >/dev/null
  # 2: a test was skipped (the one without the sound backend, which this
  # machine has); anything else is a failure.
  [ "$status" -eq 0 ] || [ "$status" -eq 2 ]
}

# The same tests in a clean Debian 12 chroot (autopkgtest's unshare runner,
# as the unprivileged builder of scripts/builder.sh): only the package, its
# dependencies and each test's own are installed, so the test without the
# sound server's backend runs there.
run_autopkgtest_clean() {
  local base work status=0
  base="$(bash "$TILORA_ROOT/scripts/chroot-tarball.sh" minbase)"
  work="$(mktemp -d)"
  cp -r "$TILORA_PACKAGE_DIR/source" "${debs[0]}" "$work/"
  (
    source "$TILORA_ROOT/scripts/builder.sh"
    chown -R "$TILORA_BUILDER:" "$work" 2>/dev/null || true
    cd "$work"
    as_builder sh -c 'autopkgtest --apt-upgrade --output-dir out source/ "$1" \
      -- unshare --release bookworm --tarball "$2" >log 2>&1' autopkgtest "$(basename "${debs[0]}")" "$base"
  ) || status=$?
  cat "$work/out/summary" 2>/dev/null || tail -n 100 "$work/log"
  rm -rf "$TILORA_PACKAGE_DIR/autopkgtest-clean"
  cp -r "$work/out" "$TILORA_PACKAGE_DIR/autopkgtest-clean" 2>/dev/null || true
  rm -rf "$work"
  [ "$status" -eq 0 ]
}

run_piuparts() {
  local base
  base="$(bash "$TILORA_ROOT/scripts/chroot-tarball.sh" minbase)"
  piuparts --basetgz="$base" --distribution=bookworm --keep-sources-list --no-check-valid-until \
    --no-upgrade-test --warn-on-others --log-file="$TILORA_PACKAGE_DIR/piuparts.log" "${debs[0]}" >/dev/null ||
    { tail -50 "$TILORA_PACKAGE_DIR/piuparts.log"; return 1; }
  tail -1 "$TILORA_PACKAGE_DIR/piuparts.log"
}

# ---- Sanitizer run ----------------------------------------------------------
# The whole suite again, built with AddressSanitizer and UndefinedBehavior-
# Sanitizer (preset "asan", folder build-asan). Any report fails the command:
# memory errors and undefined behaviour stop the test at once, leaks are
# reported when a test program ends. Only leaks inside system libraries are
# suppressed (cmake/Sanitizers-lsan.supp). The tests labelled
# normal-build-only run in the package's build only, and those labelled
# browser run last with two checks off (docs/architecture.md, the labels).
run_asan() {
  local jobs
  jobs="$(nproc)"
  cd "$TILORA_ROOT"
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$TILORA_ROOT/cmake/Sanitizers-lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0"
  "$TILORA_ROOT/scripts/headless.sh" ctest --preset asan -j"$jobs" -LE 'browser|normal-build-only'
  # The embedded browser's own leaks cannot be told from ours (its frames
  # carry no symbols), and its engine deletes some objects through a base of
  # another size; so its tests run with those two checks off. Every other
  # memory error and undefined behaviour still fails them. Without leak
  # checking they need no full stacks either; the slow unwinder on every
  # allocation of the browser's engine stalls its start. Neither can the
  # dynamic type check know the engine's objects
  # (cmake/Sanitizers-ubsan-browser.supp).
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0:new_delete_type_mismatch=0" \
  UBSAN_OPTIONS="$UBSAN_OPTIONS:suppressions=$TILORA_ROOT/cmake/Sanitizers-ubsan-browser.supp" \
  LSAN_OPTIONS="suppressions=$TILORA_ROOT/cmake/Sanitizers-lsan.supp:print_suppressions=0" \
    "$TILORA_ROOT/scripts/headless.sh" ctest --preset asan -j"$jobs" --timeout 180 -L browser -LE normal-build-only
}

step licence reuse --root "$TILORA_ROOT" lint --quiet
step noopt bash "$TILORA_ROOT/scripts/check-noopt.sh"
step package bash "$TILORA_ROOT/scripts/package.sh" --clean
step autopkgtest run_autopkgtest
step autopkgtest-clean run_autopkgtest_clean
step piuparts run_piuparts
step asan run_asan
