# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""The gallery window as a screen reader and the screen show it.

The gallery is a window named "Obrazki"; its page's picture links are links
named by their pictures (the captions of the demo gallery's page, which the
game serves itself; the pictures in them have an empty alt text, so that a
link is read once). The picture that became the puzzle shows in the main
window's thumbnail, "Podgląd": of the gallery's pictures it is the one most
like the thumbnail.
"""
import html
import os
import re
import subprocess

import board
from desktop import wait_until
import tree

GALLERY_NAME = "Obrazki"
PICTURE_LINK = re.compile(r'<a href="/tapetki/([^"]+\.jpg)"><img [^>]*alt="">([^<]*)</a>')


def pictures(site_dir):
    """The demo gallery's pictures in the page's order: (name, file) of each."""
    with open(os.path.join(site_dir, "tapetki", "index.html"), encoding="utf-8") as page:
        return [(html.unescape(name), os.path.join(site_dir, "tapetki", file))
                for file, name in PICTURE_LINK.findall(page.read())]


def links(window):
    return [a for a in tree.walk(window) if tree.role(a) == "link"]


def wait_for_links(window, names, timeout_s):
    """The page's links named by those pictures, in the page's order, once the page shows them all."""
    def named():
        found = links(window)
        by_name = [next((a for a in found if name in a.name), None) for name in names]
        return by_name if all(by_name) else None
    return wait_until(named, timeout_s, "the page's picture links %r" % names)


def thumbnail_shot(desktop, main_window, shot_name):
    """A screenshot of the main window's thumbnail, the picture of the puzzle."""
    return desktop.screenshot(shot_name, tree.extents(tree.find(main_window, "Podgląd", "push button")))


def difference(shot, picture):
    """How far the screenshot is from the picture brought to its size (root mean square, 0 to 1)."""
    size = subprocess.run(["identify", "-format", "%wx%h", shot], capture_output=True, text=True, check=True).stdout
    out = subprocess.run(["convert", shot, "(", picture, "-resize", size + "!", ")", "-metric", "RMSE",
                          "-compare", "-format", "%[distortion]", "info:"], capture_output=True, text=True)
    return float(out.stdout.strip())


def shown_picture(shot, gallery_pictures):
    """The name of the gallery's picture most like the thumbnail, and how far each is."""
    distances = {name: difference(shot, path) for name, path in gallery_pictures}
    return min(distances, key=distances.get), distances


HIGHLIGHT_COLOUR = (255, 64, 0)
# The highlight is a line 6 pixels wide, 3 pixels off the link all round:
# these strips lie inside it, 4 to 8 pixels off each side.
HIGHLIGHT_NEAR, HIGHLIGHT_FAR = 4, 8


def highlighted(shot, link):
    """True when the highlight's line is drawn along all four sides of the link."""
    x, y, width, height = tree.extents(link)
    depth = HIGHLIGHT_FAR - HIGHLIGHT_NEAR
    sides = [(x - HIGHLIGHT_FAR, y, depth, height), (x + width + HIGHLIGHT_NEAR, y, depth, height),
             (x, y - HIGHLIGHT_FAR, width, depth), (x, y + height + HIGHLIGHT_NEAR, width, depth)]
    return all(board.colour_pixels(shot, side, HIGHLIGHT_COLOUR) == side[2] * side[3] for side in sides)


def highlight_fault(shot, picture_links, index):
    """What is wrong with the highlight, which is drawn round the link at
    `index` and round no other; None when nothing is."""
    drawn = [link.name for link in picture_links if highlighted(shot, link)]
    if drawn != [picture_links[index].name]:
        return "the highlight is drawn round %r, not round %r alone" % (drawn, picture_links[index].name)
    return None
