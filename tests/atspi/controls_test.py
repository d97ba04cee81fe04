# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""The main window's controls through a real assistive-technology client.

Reads the tree (the frame named "Tilora", every control's name, role and
states, the settings panel's choices), then presses every control through its
action with libatspi's default reply time-out and times each press: each
answers at once, whatever it opens. A window that a press opens (the gallery,
the open dialog, the printer dialog or the box saying there is none) is
closed again by the test. The press of "Minimalizuj" is followed by a look at
the minimised frame, and the window shown again has the focus on it;
"Zamknij" ends the game.

    dbus-run-session -- /usr/bin/python3 controls_test.py TILORA LOG_DIR
"""

from desktop import Desktop, check, run_test, wait_until
import tree

TOOLBAR = ["Pobierz", "Otwórz", "Drukuj", "Trudność"]
PANEL_CHOICES = ["Łatwy (25 elementów)", "Średni (100 elementów)", "Trudny (400 elementów)",
                 "Obróć puzzle: TAK", "Obróć puzzle: NIE"]
PANEL_NAME = "Ustawienia poziomu trudności"
WINDOW_TIMEOUT_S = 120.0
# The buttons that close a window a press opened, by what they say.
CLOSING_BUTTONS = ["Zamknij", "Anuluj", "Cancel", "OK"]

presses = []  # (control, seconds to answer)


def press(accessible, action=None):
    took = tree.press(accessible, action)
    presses.append((accessible.name, took))
    return took


def frame(app):
    return wait_until(lambda: tree.find(app, "Tilora", "frame"), tree.START_TIMEOUT_S, "the frame")


def close_opened_window(app, opened_by):
    """Waits for the window a press opened and closes it with its own button."""
    # The browser engine keeps a window of its own that is never shown.
    def opened():
        for window in app:
            if window is not None and (tree.role(window), window.name) != ("frame", "Tilora") \
                    and "showing" in tree.states(window):
                return window
        return None
    window = wait_until(opened, WINDOW_TIMEOUT_S, "the window %r opens" % opened_by)
    print("  %r opened %s %r" % (opened_by, tree.role(window), window.name))

    def closing_button():
        for name in CLOSING_BUTTONS:
            button = tree.find(window, name, "push button", showing=True)
            if button is not None:
                return button
        return None
    press(wait_until(closing_button, WINDOW_TIMEOUT_S, "a closing button in %r" % window.name))
    wait_until(lambda: not opened(), WINDOW_TIMEOUT_S, "the window %r closes" % window.name)


def read_main_window(app):
    main = frame(app)
    check("active" in tree.states(main) or "showing" in tree.states(main), "the frame is shown")
    for name in TOOLBAR + ["Podgląd", "Strona internetowa", "Minimalizuj", "Zamknij"]:
        control = tree.find(main, name, "push button")
        check(control is not None, "push button %r is in the tree" % name)
        check({"focusable", "showing", "enabled"} <= tree.states(control), "%r is focusable and shown" % name)
        check(tree.action_names(control)[:1] == ["Press"] or tree.action_names(control)[:1] == ["press"],
              "%r is pressed by its action" % name)
    # No control that is shown and pressed goes without a name.
    for accessible in tree.walk(main):
        if tree.role(accessible) in ("push button", "radio button") and "showing" in tree.states(accessible):
            check(accessible.name, "a shown %s has a name" % tree.role(accessible))
    return main


def read_and_use_settings_panel(main):
    press(tree.find(main, "Trudność", "push button"))
    panel = tree.wait_for(main, PANEL_NAME, "panel")
    marks = [a for a in tree.walk(panel) if tree.role(a) == "radio button"]
    check([m.name for m in marks] == PANEL_CHOICES, "the choices in reading order: %r" % [m.name for m in marks])
    check(["checked" in tree.states(m) for m in marks] == [True, False, False, False, True], "the applied settings are ticked")
    for mark in marks:
        press(mark)
    check(["checked" in tree.states(m) for m in marks] == [False, False, True, False, True],
          "each group keeps one tick: the last pressed")
    press(tree.find(panel, "Powrót", "push button"))
    wait_until(lambda: "showing" not in tree.states(panel), WINDOW_TIMEOUT_S, "the panel closes")
    press(tree.find(main, "Trudność", "push button"))
    wait_until(lambda: "showing" in tree.states(panel), WINDOW_TIMEOUT_S, "the panel opens again")
    check("checked" in tree.states(marks[0]), "Powrót dropped the choice")
    press(marks[1])
    press(tree.find(panel, "Zatwierdź", "push button"))
    wait_until(lambda: "showing" not in tree.states(panel), WINDOW_TIMEOUT_S, "the panel closes")


def show_and_hide_the_enlarged_preview(main):
    thumbnail = tree.find(main, "Podgląd", "push button")
    enlarged = tree.find(main, "Podgląd", "frame")
    check(enlarged is not None and "showing" not in tree.states(enlarged), "the enlarged preview is named and hidden")
    press(thumbnail)
    wait_until(lambda: "showing" in tree.states(enlarged), WINDOW_TIMEOUT_S, "the enlarged preview shows")
    press(thumbnail)
    wait_until(lambda: "showing" not in tree.states(enlarged), WINDOW_TIMEOUT_S, "the enlarged preview hides")


def minimise_and_look(desktop, app, main):
    press(tree.find(main, "Minimalizuj", "push button"))
    wait_until(lambda: desktop.is_minimised("Tilora"), WINDOW_TIMEOUT_S, "the window is minimised")
    print("  minimised: %s %r, %s" % (tree.role(main), main.name, sorted(tree.states(main))))
    check((tree.role(main), main.name) == ("frame", "Tilora"),
          "minimised, the window is still the frame \"Tilora\": %r" % tree.windows(app))
    desktop.restore_window("Tilora")
    wait_until(lambda: not desktop.is_minimised("Tilora"), WINDOW_TIMEOUT_S, "the window is shown again")
    # The focus is where the press left it, where a screen reader finds it.
    wait_until(lambda: tree.focused_control(main) == "Minimalizuj", WINDOW_TIMEOUT_S,
               "the focus on \"Minimalizuj\" in the window shown again")


def main(program, log_dir):
    with Desktop(log_dir, openbox=True) as desktop:
        desktop.start_game(program)
        app = tree.application()
        main_window = read_main_window(app)
        for name in ["Pobierz", "Otwórz", "Drukuj"]:
            press(tree.find(main_window, name, "push button"))
            close_opened_window(app, name)
        read_and_use_settings_panel(main_window)
        show_and_hide_the_enlarged_preview(main_window)
        press(tree.find(main_window, "Strona internetowa", "push button"))
        minimise_and_look(desktop, app, main_window)
        presses.append(("Zamknij", tree.close_game(desktop, main_window, WINDOW_TIMEOUT_S)))
    for name, took in presses:
        print("  press %-30r answered in %6.1f ms" % (name, took * 1000))
    print("slowest press: %.1f ms" % (max(t for _, t in presses) * 1000))


if __name__ == "__main__":
    run_test(main)
