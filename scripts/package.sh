#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Builds Tilora's Debian source package and, from it, the binary packages
# (tilora and tilora-dbgsym), then checks both with lintian at every level.
# Everything is written into build-package/:
#   bash scripts/package.sh           on this machine, with its packages
#   bash scripts/package.sh --clean   as Debian's build machines build it:
#       sbuild in unshare mode in a clean Debian 12 chroot that holds only
#       build-essential and the Build-Depends, as an unprivileged user, with
#       no network and no home folder, the tests run (unless nocheck)
#   sudo apt-get install ./build-package/tilora_*.deb
# Either way the source comes from git (the work tree's uncommitted changes
# to tracked files included), never from a folder a build left behind.
# DEB_BUILD_OPTIONS is passed on (e.g. nocheck, noopt); without a parallel=
# in it, every core builds.
set -euo pipefail
source "$(dirname "$0")/env.sh"

clean=false
case "${1:-}" in
  --clean) clean=true ;;
  "") ;;
  *) echo "usage: $0 [--clean]" >&2; exit 2 ;;
esac

bash "$TILORA_ROOT/scripts/install-deps.sh"
cd "$TILORA_ROOT"

case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
esac

version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
upstream="${version%-*}"
arch="$(dpkg --print-architecture)"
out="$TILORA_PACKAGE_DIR"
rm -rf "$out"
mkdir -p "$out"

# The upstream tarball holds the source without debian/, which the Debian
# part of the source package carries.
tree="$(git stash create)"
tree="${tree:-HEAD}"
untracked="$(git ls-files --others --exclude-standard)"
if [ -n "$untracked" ]; then
  echo "package.sh: not in the package (untracked):" $untracked >&2
fi
git archive --format=tar --prefix="tilora-$upstream/" "$tree" -- . ':(exclude)debian' |
  xz -6 > "$out/tilora_$upstream.orig.tar.xz"
tar -xf "$out/tilora_$upstream.orig.tar.xz" -C "$out"
git archive --format=tar "$tree" debian | tar -x -C "$out/tilora-$upstream"
(cd "$out" && dpkg-source --build "tilora-$upstream")
dsc="$out/tilora_$version.dsc"

if $clean; then
  rm -rf "${out:?}/tilora-$upstream"
  bash "$TILORA_ROOT/scripts/sbuild.sh" "$dsc" "$out"
else
  (cd "$out/tilora-$upstream" && dpkg-buildpackage -us -uc -b)
  rm -rf "${out:?}/tilora-$upstream"
fi

changes="$out/tilora_${version}_$arch.changes"
lintian --info --display-info --display-experimental --pedantic \
  --fail-on error,warning,info,pedantic,experimental "$dsc" "$changes"
ls -l "$out"
