#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Prints the path of a clean Debian 12 chroot tarball of the given variant
#   bash scripts/chroot-tarball.sh buildd    (for sbuild: build-essential too)
#   bash scripts/chroot-tarball.sh minbase   (for piuparts)
# made by mmdebstrap in unshare mode from this machine's own package sources
# (as apt is configured here), kept in $TILORA_SBUILD_CACHE and made anew
# when missing or older than a week.
set -euo pipefail
source "$(dirname "$0")/builder.sh"
variant="$1"
suite=bookworm
arch="$(dpkg --print-architecture)"
max_age_days=7
case "$variant" in
  buildd) name="$suite-$arch.tar.zst" ;;
  minbase) name="$suite-$arch-minbase.tar.gz" ;;
  *) echo "usage: $0 buildd|minbase" >&2; exit 2 ;;
esac
tarball="$TILORA_SBUILD_CACHE/$name"

if [ ! -f "$tarball" ] || [ -n "$(find "$tarball" -mtime +"$max_age_days")" ]; then
  sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -s "$file" ]; then sources+=("$file"); fi
  done
  # mmdebstrap tells the tarball's compression by its name's ending. The
  # mirror may serve a snapshot whose Release files are past their
  # Valid-Until date, as this machine's apt accepts.
  as_builder mmdebstrap --quiet --mode=unshare --variant="$variant" \
    --aptopt='Acquire::Check-Valid-Until "false"' \
    "$suite" "$TILORA_SBUILD_CACHE/new-$name" "${sources[@]}" >&2
  mv "$TILORA_SBUILD_CACHE/new-$name" "$tarball"
fi
echo "$tarball"
