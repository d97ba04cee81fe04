# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""Reading the game's accessible tree and pressing its controls, as a screen reader does (pyatspi).

Every call to the game goes with libatspi's own default reply time-out: a
press that does not answer in time fails here as it fails a screen reader.
"""
import time

import pyatspi

from desktop import START_TIMEOUT_S, TestFailure, check, wait_until

APP_NAME = "Tilora"
# More than the controls of a window: Tab goes round them in fewer.
MAX_TABS = 12


def application():
    """The game's application object on the accessibility bus, once it is there."""
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME and app.childCount > 0:
                return app
        return None
    return wait_until(find, START_TIMEOUT_S, "the game on the accessibility bus")


def role(accessible):
    return accessible.getRoleName()


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def wait_until_active(desktop, window, timeout_s, what):
    """Waits until the window holds the keyboard; a failure says where the keyboard is."""
    try:
        wait_until(lambda: "active" in states(window), timeout_s, what)
    except TestFailure as failure:
        raise TestFailure("%s (%s)" % (failure, desktop.focus_report())) from None


def game_window(desktop, app, timeout_s):
    """The game's main window, once it is shown and holds the keyboard."""
    window = wait_until(lambda: find(app, APP_NAME, "frame"), timeout_s, "the frame")
    wait_until_active(desktop, window, timeout_s, "the window takes the keyboard")
    return window


def walk(accessible):
    """The accessible and everything under it, in the order of the tree."""
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def find(root, name, role_name=None, showing=None):
    """The first accessible under root of that name (and role; showing or not when asked), or None."""
    for accessible in walk(root):
        if accessible.name == name and (role_name is None or role(accessible) == role_name):
            if showing is None or ("showing" in states(accessible)) == showing:
                return accessible
    return None


def wait_for(root, name, role_name=None, showing=True, timeout_s=START_TIMEOUT_S):
    return wait_until(lambda: find(root, name, role_name, showing), timeout_s,
                      "%s %r" % (role_name or "accessible", name))


def extents(accessible):
    """Its place on the screen: (x, y, width, height)."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def focused_child(parent):
    """The child of parent that has the focus; None when none has it."""
    for child in parent:
        if child is not None and "focused" in states(child):
            return child
    return None


def focused_control(window):
    """The name of the control in the window that has the focus; None when none has it."""
    for accessible in walk(window):
        if accessible is not window and "focused" in states(accessible):
            return accessible.name
    return None


def tab_to(desktop, window, name, timeout_s):
    """Tabs until the named control has the focus, each Tab waited for."""
    for _ in range(MAX_TABS):
        before = focused_control(window)
        if before == name:
            return
        desktop.key("Tab")
        wait_until(lambda: focused_control(window) not in (None, before), timeout_s, "the focus to move on")
    raise TestFailure("Tab never reached %r" % name)


def wait_for_window(app, name, timeout_s):
    """The game's shown top-level window of that name, once it is there."""
    return wait_until(lambda: next((w for w in app if w is not None and w.name == name and "showing" in states(w)), None),
                      timeout_s, "the window %r" % name)


def type_into(desktop, window, text, timeout_s):
    """Types the text into the window's focused text field, once the window
    is active and a field has the focus, and waits until the field holds it:
    keys typed before go elsewhere or nowhere."""
    def focused_field():
        if "active" not in states(window):
            return None
        return next((a for a in walk(window) if role(a) == "text" and "focused" in states(a)), None)
    field = wait_until(focused_field, timeout_s, "a focused text field in %r" % window.name)
    desktop.type_text(text)
    wait_until(lambda: field.queryText().getText(0, -1) == text, timeout_s, "%r typed into %r" % (text, window.name))


def windows(app):
    """The game's top-level windows: (role, name) of each."""
    return [(role(w), w.name) for w in app if w is not None]


def action_names(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible, action_name=None):
    """Runs the control's action ("press", or a radio button's "toggle") as a
    screen reader does; returns how long the call took to answer, in seconds.
    Fails when the control offers no such action or the call times out."""
    action = accessible.queryAction()
    names = action_names(accessible)
    if not names:
        raise TestFailure("%r offers no action" % accessible.name)
    index = names.index(action_name) if action_name else 0
    start = time.monotonic()
    try:
        done = action.doAction(index)
    except Exception as error:  # libatspi's time-out arrives as a GLib error
        raise TestFailure("pressing %r failed after %.3f s: %s" % (accessible.name, time.monotonic() - start, error))
    took = time.monotonic() - start
    if not done:
        raise TestFailure("pressing %r was refused" % accessible.name)
    return took


def wait_for_game_end(desktop, timeout_s):
    """Waits until the game has ended; fails unless it ended well."""
    game = desktop.game
    wait_until(lambda: game.poll() is not None, timeout_s, "the game ends")
    check(game.returncode == 0, "the game ended well: %s" % game.returncode)


def close_game(desktop, window, timeout_s):
    """Presses the window's "Zamknij" and waits until the game has ended well;
    returns how long the press took to answer, as press does."""
    took = press(find(window, "Zamknij", "push button"))
    wait_for_game_end(desktop, timeout_s)
    return took
