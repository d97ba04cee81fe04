# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Sourced by the scripts that build in clean chroots: the unprivileged user
# that builds (run as root, the user tilora-sbuild, made here with
# subordinate ids of its own; otherwise the caller, who needs them too) and
# the folder where the chroot tarballs are kept between runs
# ($TILORA_SBUILD_CACHE).
TILORA_BUILDER=tilora-sbuild
if [ "$(id -u)" -eq 0 ]; then
  TILORA_SBUILD_CACHE="${TILORA_SBUILD_CACHE:-/var/cache/tilora-sbuild}"
  if ! id "$TILORA_BUILDER" >/dev/null 2>&1; then
    useradd --create-home --home-dir "/var/lib/$TILORA_BUILDER" --shell /bin/bash \
      --comment "Tilora package builder" "$TILORA_BUILDER"
  fi
  if ! grep -q "^$TILORA_BUILDER:" /etc/subuid || ! grep -q "^$TILORA_BUILDER:" /etc/subgid; then
    echo "$0: $TILORA_BUILDER has no subordinate ids in /etc/subuid and /etc/subgid" >&2
    exit 1
  fi
  mkdir -p "$TILORA_SBUILD_CACHE"
  chown "$TILORA_BUILDER:" "$TILORA_SBUILD_CACHE"
  as_builder() { runuser -u "$TILORA_BUILDER" -- "$@"; }
else
  TILORA_SBUILD_CACHE="${TILORA_SBUILD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tilora-sbuild}"
  mkdir -p "$TILORA_SBUILD_CACHE"
  as_builder() { "$@"; }
fi
