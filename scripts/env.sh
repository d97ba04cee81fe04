# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Sourced by the scripts: where things are built and a private runtime folder.
TILORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TILORA_BUILD="$TILORA_ROOT/build"
# Where scripts/package.sh writes the source and binary packages.
TILORA_PACKAGE_DIR="$TILORA_ROOT/build-package"
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
  export XDG_RUNTIME_DIR="$(mktemp -d /tmp/tilora-runtime.XXXXXX)"
  chmod 700 "$XDG_RUNTIME_DIR"
fi
tilora_build() {
  cmake --preset default -S "$TILORA_ROOT" >/dev/null
  cmake --build --preset default
}
