# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""The board and the piece under its cursor through a real assistive-technology client.

Opens a picture ("Otwórz" pressed through its action, the file's name typed
into the dialog), then reads the board: a filler named "Plansza" whose
description counts its pieces and which has no focused piece before it has the
focus. After Tab to the board and Page Down the board's focused child is the
piece under the cursor, named from its cell, lying where the screen shows it:
the cursor's ring is drawn round the middle of its place. Page Down and Page
Up go on to the next and back to the previous piece in the order of the
picture's cells. A new level cuts the picture again, and the description
counts the new pieces.

    dbus-run-session -- /usr/bin/python3 board_test.py TILORA LOG_DIR
"""

import board
from desktop import Desktop, check, run_test, wait_until
import tree

TIMEOUT_S = 120.0
# A 4:3 picture at the first level: 5 x 5 cells of 168 x 124 pixels, and each
# piece 20 pixels wider and higher for the strips it shares with its neighbours.
GRID = 5
PIECE_SIZE = (188, 144)
# The cursor's ring, 40 pixels wide: its light line, and how far its dark one reaches.
RING_LIGHT = (255, 255, 255)
RING_REACH = 23


def open_picture(desktop, app, main, path):
    tree.press(tree.find(main, "Otwórz", "push button"))
    dialog = tree.wait_for_window(app, "Otwórz", TIMEOUT_S)
    tree.type_into(desktop, dialog, path, TIMEOUT_S)
    desktop.key("Return")
    wait_until(lambda: "showing" not in tree.states(dialog), TIMEOUT_S, "the dialog closes")


def pixel(shot, x, y, colour=board.PICTURE_COLOUR):
    return board.colour_pixels(shot, (x, y, 1, 1), colour) == 1


def next_cell(cell, step):
    """The cell after (step 1) or before (step -1) in reading order, going round."""
    index = ((cell[0] - 1) * GRID + cell[1] - 1 + step) % (GRID * GRID)
    return (index // GRID + 1, index % GRID + 1)


def middle(rect):
    return (rect[0] + (rect[2] - 1) // 2, rect[1] + (rect[3] - 1) // 2)


def read_focused_piece(desktop, plansza, shot_name, cursor=None):
    """The board's focused piece: its name, role, states and place, checked
    against the screen, where the cursor's ring is drawn round the cursor: at
    the piece's middle unless told."""
    piece = plansza.focused_piece()
    check(piece is not None, "the board has a focused piece")
    rect = tree.extents(piece)
    print("  focused piece %r, %s, %r" % (piece.name, tree.role(piece), rect))
    # A filler: a screen reader says no role word after each piece.
    check(tree.role(piece) == "filler", "a piece is a filler: %s" % tree.role(piece))
    check({"focused", "focusable"} <= tree.states(piece), "the piece is focused: %r" % tree.states(piece))
    check(rect[2:] == PIECE_SIZE, "the piece's size %r" % (rect[2:],))
    board_rect = plansza.rect()
    check(board.overlap(rect, board_rect) > 0, "the piece %r lies on the board %r" % (rect, board_rect))
    # Page Down brings the cursor to the piece's middle, or as near as the board reaches.
    x, y = cursor or middle(rect)
    x = min(max(x, board_rect[0]), board_rect[0] + board_rect[2] - 1)
    y = min(max(y, board_rect[1]), board_rect[1] + board_rect[3] - 1)
    check(board.inside((x, y, 1, 1), rect), "the cursor (%d, %d) lies on the piece %r" % (x, y, rect))
    on_middle = cursor is None
    board.wait_for_screen(desktop, shot_name, lambda shot: ring_fault(shot, x, y, rect, board_rect, on_middle),
                          TIMEOUT_S, "the cursor's ring round the piece's part under the cursor")
    return piece


def ring_fault(shot, x, y, rect, board_rect, on_middle):
    """What is wrong with the cursor's ring round (x, y) on the piece at
    rect; None when nothing is. A piece is under the cursor where its
    rectangle is, see-through corners too: only at its middle is the
    picture sure to show at the cursor."""
    if on_middle and not pixel(shot, x, y):
        return "the screen shows no picture at the cursor (%d, %d)" % (x, y)
    # The ring's light line runs 20 pixels from the cursor.
    ring = [(x + dx, y + dy) for dx, dy in ((-20, 0), (20, 0), (0, -20), (0, 20))
            if board.inside((x + dx, y + dy, 1, 1), board_rect)]
    if not ring or not all(pixel(shot, px, py, RING_LIGHT) for px, py in ring):
        return "no ring is drawn round (%d, %d)" % (x, y)
    # Points of the piece's solid middle, without the strips its joints cut into.
    core = (rect[0] + board.JOINT_BAND, rect[1] + board.JOINT_BAND,
            rect[2] - 2 * board.JOINT_BAND, rect[3] - 2 * board.JOINT_BAND)
    outside = [(x + dx, y + dy) for dx, dy in ((-RING_REACH - 2, 0), (RING_REACH + 2, 0))
               if board.inside((x + dx, y + dy, 1, 1), core) and board.inside((x + dx, y + dy, 1, 1), board_rect)]
    if not all(pixel(shot, px, py) for px, py in outside):
        return "the ring round (%d, %d) is wider than a fingertip" % (x, y)
    return None


def read_board(desktop, main):
    plansza = board.Board(desktop, main, TIMEOUT_S)
    acc = plansza.accessible
    print("  board %r, %s, %r, %r" % (acc.name, tree.role(acc), acc.description, sorted(tree.states(acc))))
    check(tree.role(acc) == "filler", "the board is a filler: %s" % tree.role(acc))
    check({"focusable", "showing", "enabled"} <= tree.states(acc), "the board is focusable and shown")
    wait_until(lambda: acc.description == "Elementów na planszy: 25", TIMEOUT_S,
               "the board counts its pieces: %r" % acc.description)
    check(plansza.focused_piece() is None, "no piece has the focus before the board has it")

    tree.tab_to(desktop, main, board.BOARD_NAME, TIMEOUT_S)
    check("focused" in tree.states(acc), "the board has the focus")
    # The cursor starts at the board's centre: the piece there, if any, is the focused one.
    first = None
    if plansza.focused_piece() is not None:
        first = read_focused_piece(desktop, plansza, "board-focused", middle(plansza.rect()))
    piece = plansza.next_piece()
    cell = board.cell_of(piece.name)
    if first is not None:
        check(cell == next_cell(board.cell_of(first.name), 1), "Page Down goes on from %r to %r" % (first.name, piece.name))
    read_focused_piece(desktop, plansza, "page-down")
    after = plansza.next_piece()
    check(board.cell_of(after.name) == next_cell(cell, 1), "Page Down goes on from %r to %r" % (piece.name, after.name))
    back = plansza.next_piece("Prior")
    check(back.name == piece.name, "Page Up comes back from %r to %r, not %r" % (after.name, piece.name, back.name))
    read_focused_piece(desktop, plansza, "page-up")
    return plansza


def cut_100_pieces(main, plansza):
    tree.press(tree.find(main, "Trudność", "push button"))
    panel = tree.wait_for(main, "Ustawienia poziomu trudności", "panel")
    tree.press(tree.find(panel, "Średni (100 elementów)", "radio button"))
    tree.press(tree.find(panel, "Zatwierdź", "push button"))
    wait_until(lambda: plansza.accessible.description == "Elementów na planszy: 100", TIMEOUT_S,
               "the board counts 100 pieces: %r" % plansza.accessible.description)


def main(program, log_dir):
    with Desktop(log_dir, openbox=True) as desktop:
        desktop.start_game(program)
        app = tree.application()
        main_window = tree.game_window(desktop, app, TIMEOUT_S)
        open_picture(desktop, app, main_window, board.make_picture(log_dir))
        plansza = read_board(desktop, main_window)
        cut_100_pieces(main_window, plansza)
        tree.close_game(desktop, main_window, TIMEOUT_S)
    print("the board and its focused piece read")


if __name__ == "__main__":
    run_test(main)
