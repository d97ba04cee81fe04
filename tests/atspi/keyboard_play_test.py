# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""A game played from the keyboard alone, on a real X server under openbox.

Every step is driven by key events only (xdotool, on the focused window); the
test reads what happened through the accessibility tree and the screen. The
steps are one list, played in order.

    dbus-run-session -- /usr/bin/python3 keyboard_play_test.py TILORA LOG_DIR SITE_DIR

SITE_DIR is the demo gallery the game serves (build/site).
"""
import subprocess

import board
from desktop import Desktop, TestFailure, run_test, wait_until
import gallery
import tree

STEP_TIMEOUT_S = 120.0
# The focus ring of the skin's controls: a dark band along the edges, a light one inside it, 2 px each.
RING_OUTER, RING_INNER, RING_BAND = (20, 20, 20), (255, 238, 23), 2


class Play:
    def __init__(self, desktop, log_dir):
        self.desktop = desktop
        self.log_dir = log_dir
        self.app = tree.application()
        self.main = tree.game_window(desktop, self.app, STEP_TIMEOUT_S)
        self.board = board.Board(desktop, self.main, STEP_TIMEOUT_S)

    def focused(self, name):
        control = tree.find(self.main, name)
        return control is not None and "focused" in tree.states(control)

    def tab_to(self, name):
        tree.tab_to(self.desktop, self.main, name, STEP_TIMEOUT_S)

    def picture_pixels(self, shot_name):
        """How many pixels of the board show the picture's colour."""
        return board.colour_pixels(self.desktop.screenshot(shot_name), self.board.rect(), board.PICTURE_COLOUR)

    def shown_picture(self):
        """The gallery's picture the thumbnail shows."""
        name, distances = gallery.shown_picture(gallery.thumbnail_shot(self.desktop, self.main, "thumbnail"), self.gallery)
        print("  the thumbnail's distance from each picture:", ", ".join("%s %.3f" % d for d in distances.items()))
        return name

    def wait_for_window(self, name):
        return tree.wait_for_window(self.app, name, STEP_TIMEOUT_S)


def open_picture(play):
    """Tab to "Otwórz", Enter, type the file's name, Enter: the puzzle appears."""
    play.tab_to("Otwórz")
    play.desktop.key("Return")
    dialog = play.wait_for_window("Otwórz")
    tree.type_into(play.desktop, dialog, play.picture, STEP_TIMEOUT_S)
    play.desktop.key("Return")
    wait_until(lambda: "showing" not in tree.states(dialog), STEP_TIMEOUT_S, "the dialog closes")
    wait_until(lambda: play.picture_pixels("puzzle") > 0, STEP_TIMEOUT_S, "the pieces on the board")
    # The focus is back on "Otwórz", and the keyboard player sees it there.
    wait_until(lambda: tree.focused_control(play.main) == "Otwórz", STEP_TIMEOUT_S, "the focus back on \"Otwórz\"")
    board.wait_for_screen(play.desktop, "puzzle", lambda shot: focus_ring_fault(shot, "Otwórz", play.main),
                          STEP_TIMEOUT_S, "the focus ring on \"Otwórz\"")


def focus_ring_fault(shot, name, window):
    """What is wrong with the focus ring along the named control's edges; None when nothing is."""
    x, y, width, height = tree.extents(tree.find(window, name))
    corners = [(x, y), (x + width - 1, y), (x, y + height - 1), (x + width - 1, y + height - 1)]
    for cx, cy in corners:
        inward = (cx + (RING_BAND if cx == x else -RING_BAND), cy + (RING_BAND if cy == y else -RING_BAND))
        if not (board.colour_pixels(shot, (cx, cy, 1, 1), RING_OUTER) and
                board.colour_pixels(shot, inward + (1, 1), RING_INNER)):
            return "no focus ring at the corner (%d, %d) of %r" % (cx, cy, name)
    return None


def join_two_pieces(play):
    """Tab to the board; Page Down once round the pieces reads where each lies.
    A piece is lifted with Space, carried by the arrows to a few pixels from
    its place beside a grid neighbour and dropped with Space: it snaps there."""
    play.tab_to(board.BOARD_NAME)
    pieces = play.board.read_all_pieces()
    print("  %d pieces read" % len(pieces))
    cell, neighbour_cell, side, place = board.plan_join(pieces, play.board.rect())
    piece, (x, y, _, _) = pieces[cell]
    while play.board.focused_name() != piece.name:
        play.board.next_piece()
    print("  carrying %r to its %s neighbour %r" % (piece.name, side, pieces[neighbour_cell][0].name))
    play.desktop.key("space")
    wait_until(lambda: play.board.notices()[-1:] == ["Podniesiony"], STEP_TIMEOUT_S, "the piece lifted")
    dropped = (place[0] + board.DROP_MISS[0], place[1] + board.DROP_MISS[1])
    play.desktop.key(*board.arrow_keys(dropped[0] - x, dropped[1] - y))
    play.board.wait_for_place(piece, dropped, "the piece carried beside its neighbour")
    play.desktop.key("space")
    play.board.wait_for_place(piece, place, "the piece snapped to its neighbour")
    wait_until(lambda: play.board.notices()[-1:] == [board.JOINED_NOTICE], STEP_TIMEOUT_S, "the join announced")
    neighbour_rect = tree.extents(pieces[neighbour_cell][0])
    if neighbour_rect != pieces[neighbour_cell][1]:
        raise TestFailure("the neighbour moved: %r, was %r" % (neighbour_rect, pieces[neighbour_cell][1]))
    piece_rect = tree.extents(piece)
    board.wait_for_screen(play.desktop, "joined", lambda shot: board.joined_fault(shot, piece_rect, neighbour_rect),
                          STEP_TIMEOUT_S, "the joined pieces on the screen")
    play.joined = {cell, neighbour_cell}


def turn_a_piece(play):
    """Page Down to a piece outside the join and turn it with R: its name says so."""
    piece = play.board.next_piece()
    while board.cell_of(piece.name) in play.joined:
        piece = play.board.next_piece()
    name = piece.name
    play.desktop.key("r")
    wait_until(lambda: piece.name == name + board.TURNED_SUFFIX, STEP_TIMEOUT_S, "the piece named as turned")
    play.desktop.screenshot("turned")


def choose_100_pieces(play):
    """Enter on "Trudność", the arrows and Space choose 100 pieces, Enter confirms."""
    play.tab_to("Trudność")
    play.desktop.key("Return")
    panel = tree.wait_for(play.main, "Ustawienia poziomu trudności", "panel")
    medium = tree.find(panel, "Średni (100 elementów)", "radio button")
    wait_until(lambda: play.focused("Łatwy (25 elementów)"), STEP_TIMEOUT_S, "the focus on the ticked level")
    play.desktop.key("Down")
    wait_until(lambda: play.focused("Średni (100 elementów)"), STEP_TIMEOUT_S, "the focus on 100 pieces")
    play.desktop.key("space")
    wait_until(lambda: "checked" in tree.states(medium), STEP_TIMEOUT_S, "100 pieces ticked")
    before = play.desktop.screenshot("before-100")
    play.desktop.key("Return")
    wait_until(lambda: "showing" not in tree.states(panel), STEP_TIMEOUT_S, "the panel closes")
    after = play.desktop.screenshot("after-100")
    same = subprocess.run(["compare", "-metric", "AE", before, after, "null:"], capture_output=True, text=True)
    if same.stderr.strip() == "0":
        raise TestFailure("the board was not cut again")


def pick_from_gallery(play):
    """Enter on "Pobierz"; in the gallery the arrows highlight the second
    picture and Enter picks it: it becomes the puzzle, with as many pieces."""
    play.tab_to("Pobierz")
    play.desktop.key("Return")
    window = tree.wait_for_window(play.app, gallery.GALLERY_NAME, STEP_TIMEOUT_S)
    links = gallery.wait_for_links(window, [name for name, _ in play.gallery], STEP_TIMEOUT_S)
    tree.wait_until_active(play.desktop, window, STEP_TIMEOUT_S, "the gallery takes the keyboard")
    for index, key in enumerate(["Right", "Right"]):
        play.desktop.key(key)
        board.wait_for_screen(play.desktop, "gallery-highlight", lambda shot: gallery.highlight_fault(shot, links, index),
                              STEP_TIMEOUT_S, "the highlight on picture %d" % (index + 1))
    pieces = play.board.accessible.description
    play.desktop.key("Return")
    wait_until(lambda: "showing" not in tree.states(window), STEP_TIMEOUT_S, "the gallery closes")
    picked = play.gallery[1][0]
    wait_until(lambda: play.picture_pixels("gallery-puzzle") == 0 and play.shown_picture() == picked,
               STEP_TIMEOUT_S, "%r the puzzle" % picked)
    if play.board.accessible.description != pieces:
        raise TestFailure("the picked picture was cut as %r, not as %r" % (play.board.accessible.description, pieces))


def end_with_zamknij(play):
    """Enter on "Zamknij" ends the game."""
    play.tab_to("Zamknij")
    play.desktop.key("Return")
    tree.wait_for_game_end(play.desktop, STEP_TIMEOUT_S)


STEPS = [open_picture, join_two_pieces, turn_a_piece, choose_100_pieces, pick_from_gallery, end_with_zamknij]


def main(program, log_dir, site_dir):
    with Desktop(log_dir, openbox=True) as desktop:
        desktop.start_game(program)
        play = Play(desktop, log_dir)
        play.picture = board.make_picture(log_dir)
        play.gallery = gallery.pictures(site_dir)
        for step in STEPS:
            print("step:", step.__name__)
            step(play)
    print("played from the keyboard:", ", ".join(step.__name__ for step in STEPS))


if __name__ == "__main__":
    run_test(main)
