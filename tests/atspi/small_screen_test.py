# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""The game shrunk on small screens, as a real assistive-technology client reads it.

On each screen (1024 x 600, and 1280 x 720 with a 40-px panel on top, under
openbox) the window is shown shrunk to fit. The client finds one frame
"Tilora", where the screen shows the window, holding the controls, the board
and its pieces, each at its shrunk place and size: the full-size places
(written here as the window shows them at full size) times the window's
scale. A press at the middle of a control's place presses it, as a
switch-access tool presses; the board's place is where the screen shows the
empty board, and the piece under the keyboard's cursor, its focused child,
shows the picture at its middle.

    dbus-run-session -- /usr/bin/python3 small_screen_test.py TILORA LOG_DIR SCREEN

SCREEN names one of SCREENS; each screen is a run of its own, as a client
reads the accessibility bus it first found.
"""
from desktop import Desktop, check, run_test, wait_until
import board
import tree

TIMEOUT_S = 120.0
# By name: the screen's size, and its panel's edge and height, or None.
SCREENS = {"netbook_1024x600": ((1024, 600), None), "laptop_1280x720_top_panel": ((1280, 720), ("top", 40))}
# The window's size at full size, and places in it at full size: (x, y, width, height).
WINDOW_SIZE = (1018, 764)
CONTROLS = {"Trudność": (446, 70, 102, 32), "Zamknij": (969, 0, 49, 50), "Podgląd": (560, 28, 98, 72),
            "Strona internetowa": (697, 30, 252, 72)}
BOARD = (52, 102, 966, 662)
PIECE_SIZE = (188, 144)  # of 25 pieces
PANEL_NAME = "Ustawienia poziomu trudności"
# Rounding the corners of a shrunk place moves each by under a pixel; the window's own size is rounded down.
SLACK = 2
# How far in from the board's edges the screen is sure to show the board's own colour, and out from them the strip's.
EDGE = 3


def near(rect, expected):
    return all(abs(a - b) <= SLACK for a, b in zip(rect, expected))


def shrunk(place, window, scale):
    """A full-size place in the window as the screen shows it, the window at (x, y, ...) shrunk by scale."""
    x, y, width, height = place
    return (window[0] + round(x * scale), window[1] + round(y * scale), round(width * scale), round(height * scale))


def middle(rect):
    return (rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)


def the_one_frame(desktop, app, usable):
    """The game's only frame, "Tilora", where the screen shows the window."""
    frame = tree.game_window(desktop, app, TIMEOUT_S)
    check(tree.windows(app) == [("frame", "Tilora")], "one frame \"Tilora\" and nothing beside it: %r" % tree.windows(app))
    window = desktop.window_geometry("Tilora")
    rect = tree.extents(frame)
    print("  window %r, usable %r, frame %r" % (window, usable, rect))
    check(board.inside(window, usable), "the window %r stands inside the usable area %r" % (window, usable))
    check(window[2] < WINDOW_SIZE[0], "the window is shrunk: %r" % (window,))
    check(near(rect, window), "the frame's extents %r are the window's %r" % (rect, window))
    return frame, window, window[2] / WINDOW_SIZE[0]


def read_controls(desktop, frame, window, scale):
    for name, place in CONTROLS.items():
        rect = tree.extents(tree.find(frame, name, "push button"))
        print("  %r at %r" % (name, rect))
        check(near(rect, shrunk(place, window, scale)), "%r at %r, shrunk %r" % (name, rect, shrunk(place, window, scale)))
    # A press at the middle of the control's place opens the settings panel.
    check(tree.find(frame, PANEL_NAME, "panel", showing=True) is None, "the settings panel is closed")
    desktop.click(*middle(tree.extents(tree.find(frame, "Trudność", "push button"))))
    panel = tree.wait_for(frame, PANEL_NAME, "panel", timeout_s=TIMEOUT_S)
    desktop.screenshot("settings-clicked")
    desktop.key("Escape")
    wait_until(lambda: "showing" not in tree.states(panel), TIMEOUT_S, "Escape closing the panel")


def board_fault(shot, rect):
    """What is wrong with the screen at the board's extents; None when nothing is: the
    empty board's colour just inside each corner, not just outside on the left and top."""
    x, y, width, height = rect
    inside = [(x + EDGE, y + EDGE), (x + width - 1 - EDGE, y + EDGE), (x + EDGE, y + height - 1 - EDGE),
              (x + width - 1 - EDGE, y + height - 1 - EDGE)]
    outside = [(x - EDGE, y + height // 2), (x + width // 2, y - EDGE)]
    for px, py in inside:
        if board.colour_pixels(shot, (px, py, 1, 1), board.BOARD_COLOUR) != 1:
            return "no board at (%d, %d), inside its extents %r" % (px, py, rect)
    for px, py in outside:
        if board.colour_pixels(shot, (px, py, 1, 1), board.BOARD_COLOUR) != 0:
            return "board at (%d, %d), outside its extents %r" % (px, py, rect)
    return None


def read_board_and_piece(desktop, app, frame, window, scale, log_dir):
    plansza = board.Board(desktop, frame, TIMEOUT_S)
    rect = plansza.rect()
    print("  board at %r" % (rect,))
    check(near(rect, shrunk(BOARD, window, scale)), "the board at %r, shrunk %r" % (rect, shrunk(BOARD, window, scale)))
    board.wait_for_screen(desktop, "empty-board", lambda shot: board_fault(shot, rect), TIMEOUT_S,
                          "the empty board where its extents are")

    tree.press(tree.find(frame, "Otwórz", "push button"))
    dialog = tree.wait_for_window(app, "Otwórz", TIMEOUT_S)
    tree.type_into(desktop, dialog, board.make_picture(log_dir), TIMEOUT_S)
    desktop.key("Return")
    wait_until(lambda: "showing" not in tree.states(dialog), TIMEOUT_S, "the dialog closes")
    wait_until(lambda: plansza.accessible.description == "Elementów na planszy: 25", TIMEOUT_S, "25 pieces")

    tree.tab_to(desktop, frame, board.BOARD_NAME, TIMEOUT_S)
    piece = plansza.next_piece()
    place = tree.extents(piece)
    size = (round(PIECE_SIZE[0] * scale), round(PIECE_SIZE[1] * scale))
    print("  focused piece %r at %r" % (piece.name, place))
    check("focused" in tree.states(piece), "the piece has the focus: %r" % tree.states(piece))
    check(near(place[2:], size), "the piece's size %r, shrunk %r" % (place[2:], size))
    # Page Down brings the cursor to the piece's middle, where the picture shows.
    x, y = middle(place)
    x = min(max(x, rect[0] + EDGE), rect[0] + rect[2] - 1 - EDGE)
    y = min(max(y, rect[1] + EDGE), rect[1] + rect[3] - 1 - EDGE)
    board.wait_for_screen(desktop, "focused-piece",
                          lambda shot: None if board.colour_pixels(shot, (x, y, 1, 1), board.PICTURE_COLOUR) == 1
                          else "no picture at (%d, %d) of the piece at %r" % (x, y, place),
                          TIMEOUT_S, "the piece's picture at the middle of its extents")


def main(program, log_dir, screen_name):
    screen, panel = SCREENS[screen_name]
    with Desktop(log_dir, openbox=True, screen=screen) as desktop:
        usable = desktop.start_panel(*panel) if panel else (0, 0) + screen
        desktop.start_game(program)
        app = tree.application()
        frame, window, scale = the_one_frame(desktop, app, usable)
        read_board_and_piece(desktop, app, frame, window, scale, log_dir)
        read_controls(desktop, frame, window, scale)
        tree.close_game(desktop, frame, TIMEOUT_S)
    print("one frame, at the shrunk places and sizes, on %s" % screen_name)


if __name__ == "__main__":
    run_test(main)
