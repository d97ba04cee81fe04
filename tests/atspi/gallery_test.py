# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""The gallery through a real assistive-technology client.

"Pobierz", pressed through its action, opens a window named "Obrazki" whose
page's picture links are links named by their pictures, in the page's order.
A link is taken as a screen reader takes it: its action gives it the focus
(the browser's links offer no press of their own) and Enter picks it. The
gallery closes, the board counts the new puzzle's pieces, and the thumbnail
shows the picture of that link.

    dbus-run-session -- /usr/bin/python3 gallery_test.py TILORA LOG_DIR SITE_DIR
"""

import board
from desktop import Desktop, check, run_test, wait_until
import gallery
import tree

TIMEOUT_S = 120.0
PICKED = 2  # the third picture of the page
FOCUS_ACTION = "SetFocus"


def main(program, log_dir, site_dir):
    pictures = gallery.pictures(site_dir)
    check(len(pictures) > PICKED, "the demo gallery has pictures: %r" % pictures)
    with Desktop(log_dir, openbox=True) as desktop:
        desktop.start_game(program)
        app = tree.application()
        main_window = wait_until(lambda: tree.find(app, "Tilora", "frame"), TIMEOUT_S, "the frame")
        plansza = board.Board(desktop, main_window, TIMEOUT_S)
        check(plansza.accessible.description == "Elementów na planszy: 0", "the board starts empty: %r"
              % plansza.accessible.description)

        took = tree.press(tree.find(main_window, "Pobierz", "push button"))
        print("  \"Pobierz\" answered in %.1f ms" % (took * 1000))
        window = tree.wait_for_window(app, gallery.GALLERY_NAME, TIMEOUT_S)
        # Qt's bridge offers a window to AT-SPI as a frame, as the main window.
        check(tree.role(window) == "frame", "the gallery is a window: %s" % tree.role(window))
        links = gallery.wait_for_links(window, [name for name, _ in pictures], TIMEOUT_S)
        for link in links:
            print("  link %r: %s" % (link.name, tree.action_names(link)))
        all_links = gallery.links(window)
        check([link.name for link in all_links[:len(links)]] == [link.name for link in links],
              "the picture links come first, in the page's order: %r" % [link.name for link in all_links])

        name = pictures[PICKED][0]
        link = links[PICKED]
        check(FOCUS_ACTION in tree.action_names(link), "the link %r takes the focus by its action" % link.name)
        took = tree.press(link, FOCUS_ACTION)
        print("  the link %r took the focus in %.1f ms" % (link.name, took * 1000))
        wait_until(lambda: "focused" in tree.states(link), TIMEOUT_S, "the link %r focused" % link.name)
        board.wait_for_screen(desktop, "gallery-highlight", lambda shot: gallery.highlight_fault(shot, links, PICKED),
                              TIMEOUT_S, "the highlight on the focused link")
        desktop.key("Return")
        wait_until(lambda: "showing" not in tree.states(window), TIMEOUT_S, "the gallery closes")
        wait_until(lambda: plansza.accessible.description == "Elementów na planszy: 25", TIMEOUT_S,
                   "the board counts the new puzzle's pieces: %r" % plansza.accessible.description)

        def shows_picked():
            shown, distances = gallery.shown_picture(gallery.thumbnail_shot(desktop, main_window, "thumbnail"),
                                                     pictures)
            print("  the thumbnail's distance from each picture:", ", ".join("%s %.3f" % d for d in distances.items()))
            return shown == name
        wait_until(shows_picked, TIMEOUT_S, "%r the puzzle" % name)
        desktop.screenshot("picked")

        tree.close_game(desktop, main_window, TIMEOUT_S)
    print("picked %r through the accessibility tree" % name)


if __name__ == "__main__":
    run_test(main)
