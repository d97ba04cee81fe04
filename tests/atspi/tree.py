"""Reading the game's accessible tree and pressing its controls, as a screen reader does (pyatspi).

Every call to the game goes with libatspi's own default reply time-out: a
press that does not answer in time fails here as it fails a screen reader.
"""
import time

import pyatspi

from desktop import START_TIMEOUT_S, TestFailure, wait_until

APP_NAME = "Tilora"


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
