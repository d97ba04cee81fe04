"""A game played from the keyboard alone, on a real X server under openbox.

Every step is driven by key events only (xdotool, on the focused window); the
test reads what happened through the accessibility tree and the screen. The
steps are one list: steps for the board and the gallery go in between.

    dbus-run-session -- /usr/bin/python3 keyboard_play_test.py TILORA LOG_DIR
"""
import os
import subprocess
import sys

from desktop import Desktop, TestFailure, wait_until
import tree

STEP_TIMEOUT_S = 120.0
PICTURE_COLOUR = (30, 144, 255)
# The board, in screen pixels of the window placed at the top of the screen.
BOARD_LEFT, BOARD_TOP, BOARD_WIDTH, BOARD_HEIGHT = 52, 102, 966, 662
MAX_TABS = 12


class Play:
    def __init__(self, desktop, game, log_dir):
        self.desktop = desktop
        self.game = game
        self.log_dir = log_dir
        self.app = tree.application()
        self.main = wait_until(lambda: tree.find(self.app, "Tilora", "frame"), STEP_TIMEOUT_S, "the frame")

    def focused(self, name):
        control = tree.find(self.main, name)
        return control is not None and "focused" in tree.states(control)

    def focused_control(self):
        """The name of the control that has the focus; None when none has it."""
        for accessible in tree.walk(self.main):
            if accessible is not self.main and "focused" in tree.states(accessible):
                return accessible.name
        return None

    def tab_to(self, name):
        """Tabs until the named control has the focus, each Tab waited for."""
        for _ in range(MAX_TABS):
            before = self.focused_control()
            if before == name:
                return
            self.desktop.key("Tab")
            wait_until(lambda: self.focused_control() not in (None, before), STEP_TIMEOUT_S, "the focus to move on")
        raise TestFailure("Tab never reached %r" % name)

    def picture_pixels(self, shot_name):
        """How many pixels of the board show the picture's colour."""
        shot = self.desktop.screenshot(shot_name)
        crop = "%dx%d+%d+%d" % (BOARD_WIDTH, BOARD_HEIGHT, BOARD_LEFT, BOARD_TOP)
        out = subprocess.run(["convert", shot, "-crop", crop, "+repage", "-fill", "white", "-opaque",
                              "rgb(%d,%d,%d)" % PICTURE_COLOUR, "-fill", "black", "+opaque", "white",
                              "-format", "%[fx:mean*w*h]", "info:"], capture_output=True, text=True, check=True)
        return int(float(out.stdout.strip()))

    def wait_for_window(self, name):
        return wait_until(lambda: next((w for w in self.app if w is not None and w.name == name
                                        and "showing" in tree.states(w)), None),
                          STEP_TIMEOUT_S, "the window %r" % name)


def make_picture(log_dir):
    path = os.path.join(log_dir, "niebieski.png")
    subprocess.run(["convert", "-size", "160x120", "xc:rgb(%d,%d,%d)" % PICTURE_COLOUR, path], check=True)
    return path


def open_picture(play):
    """Tab to "Otwórz", Enter, type the file's name, Enter: the puzzle appears."""
    play.tab_to("Otwórz")
    play.desktop.key("Return")
    dialog = play.wait_for_window("Otwórz")
    play.desktop.type_text(play.picture)
    play.desktop.key("Return")
    wait_until(lambda: "showing" not in tree.states(dialog) if dialog else True, STEP_TIMEOUT_S, "the dialog closes")
    wait_until(lambda: play.picture_pixels("puzzle") > 0, STEP_TIMEOUT_S, "the pieces on the board")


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


def end_with_zamknij(play):
    """Enter on "Zamknij" ends the game."""
    play.tab_to("Zamknij")
    play.desktop.key("Return")
    wait_until(lambda: play.game.poll() is not None, STEP_TIMEOUT_S, "the game ends")
    if play.game.returncode != 0:
        raise TestFailure("the game ended with %s" % play.game.returncode)


# The play, step by step: the board's steps (Tab to the board, move, lift,
# drop, turn) go after open_picture, the gallery's (Enter on "Pobierz", the
# arrows, Enter) before end_with_zamknij.
STEPS = [open_picture, choose_100_pieces, end_with_zamknij]


def main(program, log_dir):
    with Desktop(log_dir, openbox=True) as desktop:
        game = desktop.start_game(program)
        play = Play(desktop, game, log_dir)
        play.picture = make_picture(log_dir)
        wait_until(lambda: "active" in tree.states(play.main), STEP_TIMEOUT_S, "the window takes the keyboard")
        for step in STEPS:
            print("step:", step.__name__)
            step(play)
    print("played from the keyboard:", ", ".join(step.__name__ for step in STEPS))


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except TestFailure as failure:
        print("FAILED:", failure)
        sys.exit(1)
