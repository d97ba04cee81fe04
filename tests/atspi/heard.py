# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""The accessible events a screen reader receives from the game, as they come.

Heard listens on the accessibility bus as a screen reader does (pyatspi's
event listener) for what a screen reader speaks by itself: an object taking
the focus and a notification showing. Each event is kept with the time it
arrived and the name its source had then. Events arrive through GLib's main
loop, which the waits here run.
"""
import subprocess
import time

from gi.repository import GLib
import pyatspi

from desktop import TestFailure

FOCUS = "object:state-changed:focused"
SHOWING = "object:state-changed:showing"


class Event:
    def __init__(self, at, kind, role, name):
        self.at = at
        self.kind = kind    # "focus" or "notice"
        self.role = role
        self.name = name

    def __repr__(self):
        return "%s %s %r" % (self.kind, self.role, self.name)


class Heard:
    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self._on_event, FOCUS, SHOWING)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, FOCUS, SHOWING)

    def _on_event(self, event):
        if not event.detail1:
            return
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # the source went before it was read
            return
        if event.type.startswith(SHOWING) and role != "notification":
            return
        kind = "notice" if event.type.startswith(SHOWING) else "focus"
        self.events.append(Event(time.monotonic(), kind, role, name))

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def type_key(self, desktop, key):
        """Types the key (as Desktop.key does) while catching the events it brings
        meanwhile, so that each is timed as it comes; returns when the key was sent."""
        start = time.monotonic()
        typing = subprocess.Popen(["xdotool", "key", "--delay", "30", key], env=desktop.env)
        while typing.poll() is None:
            self.pump()
            time.sleep(0.002)
        if typing.returncode != 0:
            raise TestFailure("xdotool could not type %s" % key)
        return start

    def since(self, start):
        self.pump()
        return [e for e in self.events if e.at >= start]

    def press(self, desktop, key, expected, timeout_s, settle_s=0.3):
        """Types the key and waits for as many events as `expected` (a list
        of (kind, name), a name maybe a compiled pattern) to come after it,
        then `settle_s` more: they must be those, in order, and no others.
        Returns them, each with its latency from the key, in seconds."""
        start = self.type_key(desktop, key)
        deadline = start + timeout_s
        while True:
            heard = self.since(start)
            settled = time.monotonic() - max([start] + [e.at for e in heard]) >= settle_s
            if len(heard) > len(expected) or (len(heard) == len(expected) and settled):
                break
            if time.monotonic() > deadline:
                break
            time.sleep(0.005)
        got = [(e.kind, e.name) for e in heard]
        if len(got) != len(expected) or not all(k == ek and _matches(en, n) for (k, n), (ek, en) in zip(got, expected)):
            raise TestFailure("after %s the screen reader got %r, not %r" % (key, got, expected))
        return [(e, e.at - start) for e in heard]

    def press_any(self, desktop, key, settle_s=0.3):
        """Types the key and returns what came after it once `settle_s` passed without an event."""
        start = self.type_key(desktop, key)
        while True:
            heard = self.since(start)
            if time.monotonic() - max([start] + [e.at for e in heard]) >= settle_s:
                return [(e, e.at - start) for e in heard]
            time.sleep(0.005)


def _matches(expected, name):
    return expected.fullmatch(name or "") is not None if hasattr(expected, "fullmatch") else expected == name

