#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""Holds every #include "folder/..." to the libraries a target links.

Reads the target list that cmake/Layering.cmake writes at configure time (each
library and program: its folder, its listed files, what it links). A file
belongs to the targets that list it; a file no target lists (a header not yet
added to CMakeLists.txt) belongs to the targets that list its source file of
the same name beside it (X.cpp for X.h), or else to every target that lists
files in its folder, or the nearest folder above. The files of every library (modules and test
helpers included) are held: an include of a project file is allowed when one
of the included file's targets is the library itself or one it may use: a
library it links, and the public links of those, through any depth (a
library's private links are linked, not shown to its users). Programs (the
game, tools, tests, benchmarks) are leaves that nothing links; their own
files are not held. Prints every include that breaks this and exits with 1;
exits with 0 when there is none.
"""
import json
import os
import re
import sys

CODE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.*)>$")
OTHER_EXPRESSION = re.compile(r"^\$<[A-Z_]+:(.*)>$")


def link_names(entries):
    """The target names of a link list, each with whether its users may include it."""
    for entry in entries:
        if entry.startswith("::@"):  # CMake's marker of the folder a link was declared in
            continue
        link_only = LINK_ONLY.match(entry)
        if link_only:
            yield link_only.group(1), False
            continue
        expression = OTHER_EXPRESSION.match(entry)
        yield (expression.group(1) if expression else entry), True


class Layering:
    def __init__(self, description):
        self.source_root = os.path.realpath(description["sourceRoot"])
        self.build_root = os.path.realpath(description["buildRoot"])
        self.targets = {t["name"]: t for t in description["targets"]}
        self.listed = {}  # file -> the targets that list it
        self.folder_targets = {}  # folder -> the targets that list files in it
        for target in self.targets.values():
            for source in target["SOURCES"]:
                path = self.project_file(source, target["folder"])
                if path:
                    self.listed.setdefault(path, set()).add(target["name"])
                    self.folder_targets.setdefault(os.path.dirname(path), set()).add(target["name"])
        self.usable = {name: self.usable_by(name) for name in self.targets}

    def project_file(self, path, folder):
        """The real path of a source file of the project, or None for a generated or outside one."""
        if path.startswith("$<"):
            return None
        path = os.path.realpath(os.path.join(folder, path))
        inside = path.startswith(self.source_root + os.sep)
        generated = path == self.build_root or path.startswith(self.build_root + os.sep)
        return path if inside and not generated else None

    def usable_by(self, name):
        """The targets whose files the target may include: those it links and their public links."""
        usable = set()
        waiting = [dep for dep, _ in link_names(self.targets[name]["LINK_LIBRARIES"])]
        while waiting:
            dep = waiting.pop()
            if dep in usable or dep not in self.targets:
                continue
            usable.add(dep)
            waiting += [d for d, shown in link_names(self.targets[dep]["INTERFACE_LINK_LIBRARIES"]) if shown]
        return usable

    def owners(self, path):
        """The targets a file belongs to, and whether one of them lists it or its source file."""
        if path in self.listed:
            return self.listed[path], True
        stem = os.path.splitext(path)[0]
        for suffix in CODE_SUFFIXES:
            if stem + suffix in self.listed:
                return self.listed[stem + suffix], True
        folder = os.path.dirname(path)
        while folder.startswith(self.source_root):
            if folder in self.folder_targets:
                return self.folder_targets[folder], False
            folder = os.path.dirname(folder)
        return set(), False

    def is_library(self, name):
        return self.targets[name]["type"] != "EXECUTABLE"

    def may_include(self, includer, header_owners):
        return includer in header_owners or bool(self.usable[includer] & header_owners)

    def files(self):
        """Every code file in the folders that hold a target's files, listed or not."""
        for folder in sorted(self.folder_targets):
            for entry in sorted(os.listdir(folder)):
                path = os.path.join(folder, entry)
                if entry.endswith(CODE_SUFFIXES) and os.path.isfile(path):
                    yield os.path.realpath(path)

    def project_include(self, written):
        """The project file an include names ("folder/...", from the source root), or None."""
        if "/" not in written:
            return None
        path = os.path.realpath(os.path.join(self.source_root, written))
        return path if os.path.isfile(path) and self.project_file(path, self.source_root) else None

    def breaches(self):
        for path in self.files():
            owners, listed = self.owners(path)
            includers = {t for t in owners if self.is_library(t)}
            if not includers:
                continue
            with open(path, encoding="utf-8", errors="replace") as code:
                text = code.read()
            for written in INCLUDE.findall(text):
                header = self.project_include(written)
                if not header:
                    continue
                header_owners, _ = self.owners(header)
                refused = sorted(t for t in includers if not self.may_include(t, header_owners))
                if refused:
                    yield self.relative(path), listed, written, refused, sorted(header_owners)

    def relative(self, path):
        return os.path.relpath(path, self.source_root)


def main(arguments):
    if len(arguments) != 1:
        print("usage: CheckLayering.py <layering.json written by cmake/Layering.cmake>", file=sys.stderr)
        return 2
    with open(arguments[0], encoding="utf-8") as description:
        layering = Layering(json.load(description))
    breaches = list(layering.breaches())
    for path, listed, written, refused, owners in breaches:
        unlisted = "" if listed else " (listed by no target, so held as a file of every library of its folder)"
        print(f'{path}{unlisted}: #include "{written}": a file of {", ".join(owners) or "no library"}, '
              f'which {" and ".join(refused)} {"does" if len(refused) == 1 else "do"} not link')
    if breaches:
        print(f"{len(breaches)} include(s) across the layering. A library includes only its own files and those "
              "of the libraries it links (target_link_libraries); the allowed directions are in "
              "docs/architecture.md.")
        return 1
    print(f"{len(layering.targets)} targets: every include stays within what its target links.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
