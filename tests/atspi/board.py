# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""The board as a screen reader and the screen show it: the piece under the
keyboard's cursor, the pieces' places, and the colours on the screen.

The board ("Plansza") shows assistive technology only the piece under its
cursor, as its focused child named "Element: wiersz R, kolumna C" (", obrócony"
when turned) with its place on the screen, and a status bar whose
notifications say what was done. Page Down brings the cursor to the next
piece, so going once round the pieces reads every piece's place.
"""
import os
import re
import subprocess

from desktop import TestFailure, wait_until
import tree

BOARD_NAME = "Plansza"
PIECE_NAME = re.compile(r"^Element: wiersz (\d+), kolumna (\d+)(, obrócony)?$")
TURNED_SUFFIX = ", obrócony"
JOINED_NOTICE = "Połączony"
# The strip a piece shares with each grid neighbour: joined, the two overlap by it.
JOINT_BAND = 20
# A drop this close to the joined place still snaps there (under 20 px each way).
DROP_MISS = (7, -6)
PICTURE_COLOUR = (30, 144, 255)
BOARD_COLOUR = (213, 3, 3)
CURSOR_STEP = 10


def cell_of(name):
    """(row, column), counted from 1, of a piece's accessible name; None for another name."""
    match = PIECE_NAME.match(name or "")
    return (int(match.group(1)), int(match.group(2))) if match else None


def make_picture(log_dir):
    """A picture all of one colour, which the board's pieces then show."""
    path = os.path.join(log_dir, "niebieski.png")
    subprocess.run(["convert", "-size", "160x120", "xc:rgb(%d,%d,%d)" % PICTURE_COLOUR, path], check=True)
    return path


def colour_pixels(shot, rect, colour):
    """How many pixels of the screenshot's rectangle (x, y, width, height) are of that colour."""
    x, y, width, height = rect
    crop = "%dx%d+%d+%d" % (width, height, x, y)
    # Every other pixel black first, then that colour white: white and black
    # pixels of the screen count as what they are.
    rgb = "rgb(%d,%d,%d)" % colour
    out = subprocess.run(["convert", shot, "-crop", crop, "+repage", "-fill", "black", "+opaque", rgb,
                          "-fill", "white", "-opaque", rgb, "-format", "%[fx:mean*w*h]", "info:"],
                         capture_output=True, text=True, check=True)
    return int(float(out.stdout.strip()))


def inside(rect, outer, margin=0):
    x, y, width, height = rect
    ox, oy, owidth, oheight = outer
    return (x >= ox + margin and y >= oy + margin and x + width <= ox + owidth - margin
            and y + height <= oy + oheight - margin)


def overlap(a, b):
    """The area two rectangles share."""
    width = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    height = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return max(width, 0) * max(height, 0)


def joined_place(neighbour, side):
    """Where a piece's top-left corner lies once joined to a neighbour at that
    (x, y, width, height): the neighbour on its left, right, upper or lower side."""
    x, y, width, height = neighbour
    return {"left": (x + width - JOINT_BAND, y), "right": (x - width + JOINT_BAND, y),
            "upper": (x, y + height - JOINT_BAND), "lower": (x, y - height + JOINT_BAND)}[side]


NEIGHBOUR_CELLS = {"left": (0, -1), "right": (0, 1), "upper": (-1, 0), "lower": (1, 0)}


def arrow_keys(dx, dy):
    """The arrows that move the cursor dx, dy pixels: 10 px each, the rest 1 px with Shift."""
    keys = []
    for distance, minus, plus in ((dx, "Left", "Right"), (dy, "Up", "Down")):
        key = plus if distance > 0 else minus
        steps, fine = divmod(abs(distance), CURSOR_STEP)
        keys += [key] * steps + ["shift+" + key] * fine
    return keys


class Board:
    """The board of the game's main window, read through the accessibility tree."""

    def __init__(self, desktop, main_window, timeout_s):
        self.desktop = desktop
        self.timeout_s = timeout_s
        self.accessible = wait_until(lambda: tree.find(main_window, BOARD_NAME), timeout_s, "the board")

    def rect(self):
        return tree.extents(self.accessible)

    def focused_piece(self):
        """The piece under the cursor while the board has the focus; None otherwise."""
        child = tree.focused_child(self.accessible)
        return child if child is not None and cell_of(child.name) else None

    def focused_name(self):
        piece = self.focused_piece()
        return piece.name if piece is not None else None

    def next_piece(self, key="Next"):
        """Page Down (or Page Up, key "Prior"), then the piece the cursor came to."""
        before = self.focused_name()
        self.desktop.key(key)
        return wait_until(lambda: self._moved_on(before), self.timeout_s, "the cursor on the next piece")

    def _moved_on(self, before):
        piece = self.focused_piece()
        return piece if piece is not None and piece.name != before else None

    def read_all_pieces(self):
        """Page Down once round the board: every piece's cell, object and place, by cell."""
        pieces = {}
        while True:
            piece = self.next_piece()
            cell = cell_of(piece.name)
            if cell in pieces:
                return pieces
            pieces[cell] = (piece, tree.extents(piece))

    def notice_bar(self):
        return next(child for child in self.accessible if child is not None and tree.role(child) == "status bar")

    def notices(self):
        """The texts of the notifications the board keeps, oldest first."""
        return [child.name for child in self.notice_bar() if child is not None and tree.role(child) == "notification"]

    def wait_for_place(self, piece, top_left, what):
        wait_until(lambda: tree.extents(piece)[:2] == top_left, self.timeout_s, what)


def plan_join(pieces, board_rect):
    """A piece to carry beside one of its grid neighbours: (cell, neighbour's
    cell, side, joined place), the one whose joined place lies furthest inside
    the board, among pieces that lie wholly on it and whose other neighbours
    lie nowhere near that place (a drop snaps to each neighbour near enough)."""
    best = None
    for cell, (_, rect) in pieces.items():
        # Lying wholly on the board, the piece is carried by its centre, and
        # the cursor's ring stays clear of the strip it will share.
        if not inside(rect, board_rect):
            continue
        for side, (drow, dcolumn) in NEIGHBOUR_CELLS.items():
            neighbour = (cell[0] + drow, cell[1] + dcolumn)
            if neighbour not in pieces:
                continue
            place = joined_place(pieces[neighbour][1], side)
            joined = (place[0], place[1], rect[2], rect[3])
            if not _alone_with(pieces, cell, neighbour, joined):
                continue
            margin = min(joined[0] - board_rect[0], joined[1] - board_rect[1],
                         board_rect[0] + board_rect[2] - joined[0] - joined[2],
                         board_rect[1] + board_rect[3] - joined[1] - joined[3])
            if best is None or margin > best[0]:
                best = (margin, cell, neighbour, side, place)
    if best is None or best[0] < 2 * max(abs(m) for m in DROP_MISS):
        raise TestFailure("no piece can be joined to a neighbour well inside the board: %r" % pieces)
    return best[1:]


def _alone_with(pieces, cell, neighbour, joined):
    """True when no grid neighbour of the cell but `neighbour` lies near enough to pull the piece at `joined`."""
    for side, (drow, dcolumn) in NEIGHBOUR_CELLS.items():
        other = (cell[0] + drow, cell[1] + dcolumn)
        if other == neighbour or other not in pieces:
            continue
        x, y = joined_place(pieces[other][1], side)
        if abs(x - joined[0]) < 3 * JOINT_BAND and abs(y - joined[1]) < 3 * JOINT_BAND:
            return False
    return True


def wait_for_screen(desktop, shot_name, fault, timeout_s, what):
    """Takes screenshots until `fault(shot)` finds nothing wrong (returns None):
    the screen shows what the tree says once the window has painted it."""
    faults = []

    def shown():
        faults[:] = [fault(desktop.screenshot(shot_name))]
        return faults[0] is None
    try:
        wait_until(shown, timeout_s, what)
    except TestFailure as failure:
        raise TestFailure("%s: %s" % (failure, faults[0]))


def joined_fault(shot, piece_rect, neighbour_rect):
    """What is wrong with the strip two joined pieces share, which shows the
    picture all along, no board between them; None when nothing is."""
    overlap_x = max(piece_rect[0], neighbour_rect[0])
    overlap_y = max(piece_rect[1], neighbour_rect[1])
    width = min(piece_rect[0] + piece_rect[2], neighbour_rect[0] + neighbour_rect[2]) - overlap_x
    height = min(piece_rect[1] + piece_rect[3], neighbour_rect[1] + neighbour_rect[3]) - overlap_y
    # The shared strip, without its ends, where the joints with the other neighbours cut in.
    if width == JOINT_BAND:
        strip = (overlap_x, overlap_y + JOINT_BAND, width, height - 2 * JOINT_BAND)
    else:
        strip = (overlap_x + JOINT_BAND, overlap_y, width - 2 * JOINT_BAND, height)
    board_showing = colour_pixels(shot, strip, BOARD_COLOUR)
    picture = colour_pixels(shot, strip, PICTURE_COLOUR)
    if board_showing or picture != strip[2] * strip[3]:
        return ("the joined pieces' shared strip %r shows %d board pixels and %d of %d picture pixels"
                % (strip, board_showing, picture, strip[2] * strip[3]))
    return None
