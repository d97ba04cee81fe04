#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""Runs every file of the public picture corpora through the intake.

For each row of expectations.tsv (path, class, reference, note):
- the file goes through tilora-intake-check twice, with different fresh-memory
  contents (MALLOC_PERTURB_), and both board pictures must be the same;
- a valid file must come out close to the reference decoder's picture
  (ImageMagick's convert, flattened on white, or libwmf's wmf2gd), which the
  tool turns and stretches the same way;
- an invalid file must be refused with a message.
Prints one line per file that is not right and a summary per suite.

usage: run-corpora.py TOOL CORPORA_DIR [WORK_DIR [PATH_PREFIX]]
WORK_DIR keeps the references and board pictures; PATH_PREFIX (e.g. "wmf/")
runs only the files whose path starts with it.
"""
import collections
import os
import subprocess
import sys
import tempfile

# A board picture this close to the reference is right: mean channel
# difference in levels, and the share of channels further off than the tool's
# "far" threshold (edges of text and thin lines move by a pixel between
# renderers and resizers).
MEAN_LEVELS = 4.0
FAR_SHARE = 0.02
PERTURB = ("85", "170")
TIMEOUT_SECONDS = 120


def reference(path, kind, out, size):
    """Writes the reference picture to out; returns False when there is none.
    libwmf's tool draws at the size the intake read (WxH), so that lines and
    letters are drawn at the same resolution."""
    if kind == "wmf2gd":
        fit = [f"--maxwidth={size[0]}", f"--maxheight={size[1]}", "--maxsize"] if size else []
        made = subprocess.run(["wmf2gd", *fit, "-o", out, path], capture_output=True, timeout=TIMEOUT_SECONDS)
        return made.returncode == 0 and os.path.exists(out)
    if kind not in ("im", "exact"):
        return False
    lower = path.lower()
    frame = largest_frame(path) if lower.endswith(".ico") else 0
    flatten = ["-background", "white", "-flatten"] if lower.endswith(".gif") else \
        ["+repage", "-background", "white", "-alpha", "remove", "-alpha", "off"]
    # JPEG colour models become RGB; other pictures keep their stored values
    # (the intake, like Qt, leaves a PNG's gamma alone).
    colours = ["-colorspace", "sRGB"] if lower.endswith((".jpg", ".jpeg")) else ["-set", "colorspace", "sRGB"]
    made = subprocess.run(["convert", f"{path}[{frame}]", *colours, *flatten, "-depth", "8", "PNG24:" + out],
                          capture_output=True, timeout=TIMEOUT_SECONDS)
    return made.returncode == 0 and os.path.exists(out)


def largest_frame(path):
    listed = subprocess.run(["identify", "-format", "%w %h\n", path], capture_output=True, text=True)
    sizes = [tuple(map(int, line.split())) for line in listed.stdout.split("\n") if line.strip()]
    return max(range(len(sizes)), key=lambda i: sizes[i][0] * sizes[i][1]) if sizes else 0


def check(tool, path, ref, perturb, board_out=None):
    env = dict(os.environ, MALLOC_PERTURB_=perturb, QT_QPA_PLATFORM="offscreen")
    arguments = [tool, path] + ([ref] if ref else []) + ([board_out] if ref and board_out else [])
    try:
        run = subprocess.run(arguments, capture_output=True, text=True, env=env, timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return ["hang"]
    if run.returncode != 0:
        return ["crash", str(run.returncode), run.stderr.strip()[-200:]]
    return run.stdout.strip().split("\t")


def main():
    tool, corpora = sys.argv[1], sys.argv[2]
    work = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="tilora-corpora.")
    prefix = sys.argv[4] if len(sys.argv) > 4 else ""
    os.makedirs(work, exist_ok=True)
    totals = collections.defaultdict(collections.Counter)
    with open(os.path.join(corpora, "expectations.tsv"), encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table
                if not line.startswith("#") and line.startswith(prefix)]
    for row in rows:
        name, kind, ref_kind = row[0], row[1], row[2] if len(row) > 2 else ""
        suite = name.split("/")[0]
        path = os.path.join(corpora, name)
        stem = name.replace("/", "_")
        ref = os.path.join(work, stem + ".ref.png")
        plain = check(tool, path, None, PERTURB[0])
        size = tuple(map(int, plain[2].split("x"))) if plain[0] == "ok" else None
        has_ref = reference(path, ref_kind, ref, size)
        board = os.path.join(work, stem + ".board.png")
        first = check(tool, path, ref if has_ref else None, PERTURB[0], board)
        second = check(tool, path, ref if has_ref else None, PERTURB[1])
        verdict, detail = judge(kind, has_ref, ref_kind, first, second)
        totals[suite][f"{kind} {verdict}"] += 1
        if verdict not in ("right", "refused", "drawn"):
            print(f"{name}\t{kind}\t{verdict}\t{detail}")
    print()
    for suite in sorted(totals):
        print(suite, ", ".join(f"{k}: {v}" for k, v in sorted(totals[suite].items())))


def judge(kind, has_ref, ref_kind, first, second):
    if first[0] in ("crash", "hang") or second[0] in ("crash", "hang"):
        return first[0] if first[0] in ("crash", "hang") else second[0], " ".join(first + second)
    if first[0] != second[0] or (first[0] == "ok" and first[1] != second[1]):
        return "unsteady", " ".join(first) + " / " + " ".join(second)
    if first[0] == "error":
        if not first[1].strip():
            return "silent-error", ""
        return ("refused" if kind != "valid" else "wrongly-refused"), first[1]
    if kind == "invalid":
        return "wrongly-accepted", " ".join(first[1:])
    if not has_ref:
        return "drawn", "no reference" + (f" ({ref_kind})" if ref_kind else "")
    if len(first) < 6:
        return "no-reference", " ".join(first)
    largest, mean, far = int(first[3]), float(first[4]), float(first[5])
    if ref_kind == "exact" and largest != 0:
        return "inexact", f"largest {largest}"
    if mean > MEAN_LEVELS or far > FAR_SHARE:
        return "different", f"largest {largest} mean {mean} far {far}"
    return "right", ""


if __name__ == "__main__":
    main()
