#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Builds a Debian source package as Debian's build machines do:
#   bash scripts/sbuild.sh SOURCE.dsc OUTPUT_FOLDER
# sbuild in unshare mode, in a clean Debian 12 chroot with only
# build-essential and the Build-Depends, as an unprivileged user, with no
# network during the build and HOME=/sbuild-nonexistent. The chroot is a
# tarball made by mmdebstrap from this machine's own package sources
# (scripts/chroot-tarball.sh). Run as root, the build runs as the user
# tilora-sbuild (scripts/builder.sh).
set -euo pipefail
source "$(dirname "$0")/builder.sh"
dsc="$(realpath "$1")"
out="$(realpath "$2")"
arch="$(dpkg --print-architecture)"
tarball="$(bash "$(dirname "$0")/chroot-tarball.sh" buildd)"
# The .changes name the distribution the changelog names (the chroot is
# given as a tarball, so sbuild's --dist chooses no chroot here).
changelog="$(mktemp)"
tar -xOf "$(dirname "$dsc")"/*.debian.tar.* debian/changelog > "$changelog"
distribution="$(dpkg-parsechangelog -l "$changelog" -S Distribution)"
rm -f "$changelog"

# The build runs in a folder of the builder's own: the source's folder may
# be one it cannot read.
work="$(as_builder mktemp -d "${TMPDIR:-/tmp}/tilora-sbuild.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cp "$dsc" "$(dirname "$dsc")"/*.orig.tar.* "$(dirname "$dsc")"/*.debian.tar.* "$work"/
chmod -R a+rX "$work"
chown -R "$(stat -c %u "$work")" "$work"
jobs="$(sed -n 's/.*parallel=\([0-9]*\).*/\1/p' <<< "${DEB_BUILD_OPTIONS:-}")"
status=0
(cd "$work" && as_builder env DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
  sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$distribution" --arch="$arch" \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --no-source \
    --jobs="${jobs:-$(nproc)}" "$(basename "$dsc")") || status=$?
log="$out/$(basename "$dsc" .dsc)_$arch.build"
cp "$work/$(basename "$log")" "$log" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  tail -n 150 "$log" >&2 || true
  echo "sbuild.sh: the build failed; its log: $log" >&2
  exit "$status"
fi
# What the suite said, from the build's log.
sed -n '/^[0-9]*% tests passed/,/^Total Test time/p' "$log"
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
