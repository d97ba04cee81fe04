#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Checks that the package's build honours DEB_BUILD_OPTIONS=noopt: the build
# is configured as debian/rules configures it (dh_auto_configure, in a fresh
# copy of the source from git) and the last optimisation option of every
# compile command is -O0. Nothing is compiled.
set -euo pipefail
source "$(dirname "$0")/env.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$(git -C "$TILORA_ROOT" stash create)"
git -C "$TILORA_ROOT" archive --format=tar "${tree:-HEAD}" | tar -x -C "$work"
(cd "$work" && DEB_BUILD_OPTIONS=noopt dh_auto_configure --buildsystem=cmake+ninja >/dev/null)
python3 - "$work"/obj-*/compile_commands.json <<'PYTHON'
import json, re, sys
commands = json.load(open(sys.argv[1]))
wrong = []
for entry in commands:
    levels = re.findall(r"(?<!\S)-O\S*", entry["command"])
    if not levels or levels[-1] != "-O0":
        wrong.append(f"{entry['file']}: {' '.join(levels) or 'no -O'}")
for line in wrong:
    print("not -O0 last:", line)
print(f"noopt: {len(commands) - len(wrong)} of {len(commands)} compile commands end at -O0")
sys.exit(1 if wrong or not commands else 0)
PYTHON
