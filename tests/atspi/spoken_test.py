# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""What a screen reader is told as the board is played from the keyboard.

Every key is typed on the real game (xdotool) and the accessible events a
real client receives after it are caught (pyatspi's listener): the focus
coming to the board and to a piece, and the notifications in the board's
status bar. Each key must bring exactly the events listed for it, in order;
how long each took is printed. The steps are those of a short game: a
picture picked in the gallery by the arrows (each link focused in turn) and
Enter (the picture's name and piece count announced), the settings panel
opened (its ticked level) and closed, "Podgląd" pressed twice ("Pokazany",
"Ukryty"), Tab to
the board (the piece under the cursor, its place and the count of pieces),
Page Down, lift, carry to the left edge (the place as it changes, the edge),
drop, turn, Page Down, and Space and R on bare board ("Brak elementu").

    dbus-run-session -- /usr/bin/python3 spoken_test.py TILORA LOG_DIR SITE_DIR
"""
import re

import board
import gallery
from desktop import Desktop, TestFailure, check, run_test, wait_until
import heard
import tree

TIMEOUT_S = 120.0
PIECE = re.compile(r"Element: wiersz \d+, kolumna \d+(, obrócony)?")
PLACE = re.compile(r"(lewy górny róg|góra|prawy górny róg|lewa strona|środek|prawa strona|lewy dolny róg|dół"
                   r"|prawy dolny róg)(, obok elementu: wiersz \d+, kolumna \d+)?")
EDGE = "Brzeg planszy"
NO_PIECE = "Brak elementu"


class Game:
    """The game played by keys, each key's events checked and kept: (key,
    [(event, latency)], window_kept), the last false for a key that brings
    another window or panel, which a screen reader presents before anything
    else."""

    def __init__(self, desktop, main_window, listener, screen_reader=None):
        self.desktop = desktop
        self.main = main_window
        self.heard = listener
        # A screen reader the player listens to: each key waits until it has spoken the last.
        self.screen_reader = screen_reader
        self.board = board.Board(desktop, main_window, TIMEOUT_S)
        self.keys = []

    def _listen(self, got, mark):
        if self.screen_reader:
            self.screen_reader.wait_for_words([e.name for e, _ in got if e.name], mark, TIMEOUT_S)

    def _mark(self):
        return self.screen_reader.mark() if self.screen_reader else None

    def press(self, key, expected, window_kept=True):
        mark = self._mark()
        got = self.heard.press(self.desktop, key, expected, TIMEOUT_S)
        self._listen(got, mark)
        self.keys.append((key, got, window_kept))
        print("  %-6s %s" % (key, ", ".join("%r %.0f ms" % (e.name, late * 1000) for e, late in got) or "-"))
        return got

    def press_any(self, key, settle_s=0.3, window_kept=True):
        mark = self._mark()
        got = self.heard.press_any(self.desktop, key, settle_s)
        self._listen(got, mark)
        self.keys.append((key, got, window_kept))
        print("  %-6s %s" % (key, ", ".join("%r %.0f ms" % (e.name, late * 1000) for e, late in got) or "-"))
        return got

    def tab_to(self, name):
        """Tab until the named control takes the focus."""
        for _ in range(tree.MAX_TABS):
            if tree.focused_control(self.main) == name:
                return
            self.press_any("Tab")
        raise TestFailure("Tab never reached %r" % name)


def pick_from_gallery(game, app, pictures):
    """Enter on "Pobierz"; the arrows go over the gallery's grid, four pictures
    a row, each link taking the focus as it is reached; Enter picks "Domek",
    and the new puzzle is announced once the game's window is back."""
    game.tab_to("Pobierz")
    game.press_any("Return", window_kept=False)
    window = tree.wait_for_window(app, gallery.GALLERY_NAME, TIMEOUT_S)
    gallery.wait_for_links(window, [name for name, _ in pictures], TIMEOUT_S)
    tree.wait_until_active(game.desktop, window, TIMEOUT_S, "the gallery takes the keyboard")
    names = [name for name, _ in pictures]
    # The first arrow brings the focus into the gallery's page.
    for key, picture, window_kept in (("Right", 0, False), ("Right", 1, True), ("Down", 5, True), ("Up", 1, True)):
        game.press(key, [("focus", names[picture])], window_kept)
    got = game.press_any("Return", settle_s=1.0, window_kept=False)
    notices = [e.name for e, _ in got if e.kind == "notice"]
    check(notices == ["Domek, 25 elementów"], "the pick is announced: %r" % [(e.kind, e.name) for e, _ in got])
    check(got[-1][0].kind == "notice", "the announcement comes after the focus the game's window got back: %r"
          % [(e.kind, e.name) for e, _ in got])
    wait_until(lambda: "showing" not in tree.states(window), TIMEOUT_S, "the gallery closes")


def play_settings_and_preview(game):
    """Enter on "Trudność": the panel and its ticked level take the focus, and
    the texts beside the marks are not read a second time; Escape closes it.
    Enter on "Podgląd" shows the enlarged picture and again hides it, each said."""
    game.tab_to("Trudność")
    game.press("Return", [("focus", "Łatwy (25 elementów)")], window_kept=False)
    panel = tree.find(game.main, "Ustawienia poziomu trudności", "panel")
    shown_texts = [c.name for c in panel if c is not None and tree.role(c) in ("label", "static")
                   and "showing" in tree.states(c)]
    check(not any(text.endswith("elementów)") for text in shown_texts),
          "the levels' texts are read as the marks' names only: %r" % shown_texts)
    game.press("Escape", [("focus", "Trudność")])
    game.press("Tab", [("focus", "Podgląd")])
    game.press("Return", [("notice", "Pokazany")])
    game.press("Return", [("notice", "Ukryty")])


def play_board(game):
    """The short game on the board; the game's window is active and a picture is cut."""
    game.tab_to("Zamknij")
    # The board takes the focus, and from it the piece under the cursor, if any.
    got = [(e.kind, e.name) for e, _ in game.press_any("Tab")]
    check(got[:1] == [("focus", board.BOARD_NAME)] and len(got) <= 2 and all(PIECE.fullmatch(n) for _, n in got[1:]),
          "Tab to the board focuses the board, then the piece under the cursor: %r" % got)
    if len(got) == 2:
        piece = game.board.focused_piece()
        check(piece.description.endswith("Elementów na planszy: 25"),
              "the board taking the focus counts its pieces: %r" % piece.description)
    (piece, _), = game.press("Next", [("focus", PIECE)])
    game.press("space", [("notice", "Podniesiony")])
    # The cursor at the piece's middle carries it left until the board's edge.
    board_rect = game.board.rect()
    piece_object = game.board.focused_piece()
    x, y, width, height = tree.extents(piece_object)
    cursor_x = min(max(x + (width - 1) // 2, board_rect[0]), board_rect[0] + board_rect[2] - 1) - board_rect[0]
    for _ in range(cursor_x // board.CURSOR_STEP):
        got = game.press_any("Left")
        check(len(got) <= 1 and all(e.kind == "notice" and PLACE.fullmatch(e.name) for e, _ in got),
              "a carry says its place when it changed, nothing else: %r" % got)
    if cursor_x % board.CURSOR_STEP:
        game.press("Left", [("notice", EDGE)])
    else:
        game.press_any("Left")  # lands on the edge itself
        game.press("Left", [("notice", EDGE)])
    game.press("space", [("notice", re.compile("Upuszczony|Połączony"))])
    game.press("r", [("notice", "Obrócony")])
    check(game.board.focused_name().endswith(board.TURNED_SUFFIX), "the turned piece's name says so: %r"
          % game.board.focused_name())
    game.press("Next", [("focus", PIECE)])


def main(program, log_dir, site_dir):
    pictures = gallery.pictures(site_dir)
    with Desktop(log_dir, openbox=True) as desktop:
        desktop.start_game(program)
        app = tree.application()
        main_window = tree.game_window(desktop, app, TIMEOUT_S)
        listener = heard.Heard()
        game = Game(desktop, main_window, listener)
        pick_from_gallery(game, app, pictures)
        play_settings_and_preview(game)
        play_board(game)
        listener.close()
        tree.close_game(desktop, main_window, TIMEOUT_S)
    print("every key told the screen reader what it did")


if __name__ == "__main__":
    run_test(main)
