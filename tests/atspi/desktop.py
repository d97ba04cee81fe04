# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""A desktop of a test's own for the real game, read by a real assistive-technology client.

Desktop starts the test X server (through tilora-xvfb, whose path the
TILORA_XVFB variable gives: the server of the C++ tests, with the same test
screen unless a screen size is given), with openbox when asked, and a private AT-SPI bus (at-spi-bus-launcher) on the session bus the test runs in, then the game
with Qt's accessibility bridge always on. Every process it starts it stops by
its process id. Keys are typed with xdotool on the focused window, never with
--window: a key sent into a window that a key closes leaves the key held.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_TIMEOUT_S = 60.0
POLL_S = 0.05


class TestFailure(Exception):
    pass


def check(condition, message):
    """Fails the test with the message unless the condition holds."""
    if not condition:
        raise TestFailure(message)


def run_test(main):
    """Runs a test script's main with as many of the script's arguments as it
    takes; a failure is one line and exit status 1. A test ended from
    outside (ctest's time-out) still stops everything its desktop started."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))
    try:
        main(*sys.argv[1:1 + main.__code__.co_argcount])
    except TestFailure as failure:
        print("FAILED:", failure)
        sys.exit(1)


def wait_until(condition, timeout_s, what):
    """Polls condition until it returns a true value, which is returned; fails after timeout_s."""
    deadline = time.monotonic() + timeout_s
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure("timed out waiting for " + what)
        time.sleep(POLL_S)


class Desktop:
    def __init__(self, log_dir, openbox=False, screen=None):
        self.log_dir = log_dir
        os.makedirs(log_dir, exist_ok=True)
        self.processes = []
        self.env = dict(os.environ)
        self.runtime_dir = tempfile.mkdtemp(prefix="tilora-atspi-")
        os.chmod(self.runtime_dir, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime_dir
        # A desktop that fails to start stops what it started.
        try:
            self._start_desktop(openbox, screen)
        except BaseException:
            self.close()
            raise

    def _start_desktop(self, openbox, screen):
        self._start_x(screen)
        if openbox:
            # Its debug log says why it did or did not give a new window the keyboard.
            self.window_manager = self._start("openbox", ["openbox", "--sm-disable", "--debug"])
            wait_until(lambda: self._has_window_manager(), START_TIMEOUT_S, "openbox")
        self._start_accessibility_bus()
        self._fake_browser()

    def _log(self, name):
        return open(os.path.join(self.log_dir, name + ".log"), "wb")

    def _start(self, name, argv, env=None):
        process = subprocess.Popen(argv, env=env or self.env, stdout=self._log(name), stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    # screen: (width, height) in place of the test screen, or None.
    def _start_x(self, screen):
        launcher = os.environ.get("TILORA_XVFB")
        if not launcher:
            raise TestFailure("TILORA_XVFB does not name the tilora-xvfb program: run the test through ctest")
        log = os.path.join(self.log_dir, "xvfb.log")
        size = ["-screen", "0", "%dx%dx24" % screen] if screen else []
        server = subprocess.Popen([launcher, log, *size], stdout=subprocess.PIPE, stderr=self._log("tilora-xvfb"),
                                  stdin=subprocess.DEVNULL)
        self.processes.append(server)
        display = server.stdout.readline().decode().strip()
        if not display:
            raise TestFailure("the X server did not start; see " + log)
        self.env["DISPLAY"] = display
        os.environ["DISPLAY"] = display

    def start_panel(self, edge, height):
        """A panel across the top or bottom edge of the screen that reserves
        its height, as a taskbar does (tilora-test-dock-panel, whose path the
        TILORA_DOCK_PANEL variable gives); returns once the window manager
        leaves windows the rest of the screen: that (x, y, width, height)."""
        panel = os.environ.get("TILORA_DOCK_PANEL")
        if not panel:
            raise TestFailure("TILORA_DOCK_PANEL does not name the test's panel program: run the test through ctest")
        self._start("panel", [panel, edge, str(height)])
        return wait_until(lambda: self.work_area() if self.work_area()[3] < self.screen_size()[1] else None,
                          START_TIMEOUT_S, "the panel reserving its height")

    def work_area(self):
        """What the window manager leaves for windows: (x, y, width, height)."""
        out = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=self.env, capture_output=True, text=True).stdout
        values = out.partition("=")[2].split(",")[:4]
        return tuple(int(v) for v in values) if len(values) == 4 else (0, 0, 0, 0)

    def screen_size(self):
        out = subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env, capture_output=True, text=True,
                             check=True).stdout.split()
        return (int(out[0]), int(out[1]))

    def window_geometry(self, name):
        """Where the one shown window of that name stands: (x, y, width, height)."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % name], env=self.env,
                             capture_output=True, text=True).stdout.split()
        if len(out) != 1:
            raise TestFailure("%d shown windows named %r" % (len(out), name))
        info = subprocess.run(["xwininfo", "-id", out[0]], env=self.env, capture_output=True, text=True,
                              check=True).stdout
        field = {k.strip(): v.strip() for k, _, v in (line.partition(":") for line in info.splitlines())}
        return tuple(int(field[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)

    def focus_report(self):
        """Where the keyboard is on the X server, for a failure's message: the
        focused window, the one the window manager calls active, and what the
        window manager last said of focusing."""
        focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.env, capture_output=True,
                               text=True).stdout.strip()
        active = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], env=self.env, capture_output=True,
                                text=True).stdout.strip()
        report = "the X focus on %r; %s" % (focus, active)
        manager = getattr(self, "window_manager", None)
        if manager is not None:
            if manager.poll() is not None:
                report += "; openbox ended with %s" % manager.returncode
            with open(os.path.join(self.log_dir, "openbox.log"), errors="replace") as log:
                said = [line.strip() for line in log if "focus" in line.lower() or "activate" in line.lower()]
            report += "; openbox said: " + " | ".join(said[-6:])
        return report

    def _has_window_manager(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True, text=True)
        return "window id" in out.stdout

    def _bus_owned(self, name):
        out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                             env=self.env, capture_output=True, text=True)
        return "boolean true" in out.stdout

    # Qt and libatspi find the accessibility bus through org.a11y.Bus on the
    # session bus; the launcher owns that name and starts the bus itself.
    def _start_accessibility_bus(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in self.env:
            raise TestFailure("no session bus: run under dbus-run-session")
        if self._bus_owned("org.a11y.Bus"):
            raise TestFailure("org.a11y.Bus is already owned: this session bus is not the test's own")
        self._start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until(lambda: self._bus_owned("org.a11y.Bus"), START_TIMEOUT_S, "the accessibility bus")

    # The logo opens the home page in the default browser: here a stand-in
    # that notes the address.
    def _fake_browser(self):
        bin_dir = os.path.join(self.runtime_dir, "bin")
        os.makedirs(bin_dir)
        self.opened_urls = os.path.join(self.runtime_dir, "opened-urls")
        script = os.path.join(bin_dir, "xdg-open")
        with open(script, "w") as f:
            f.write("#!/bin/sh\necho \"$1\" >> '%s'\n" % self.opened_urls)
        os.chmod(script, 0o755)
        self.env["PATH"] = bin_dir + ":" + self.env["PATH"]
        self.env["BROWSER"] = script

    def start_game(self, program, args=()):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.game = self._start("tilora", [program, *args], env=env)
        return self.game

    def key(self, *keys):
        """Types keys on the focused window, each pressed and released."""
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], env=self.env, check=True)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.env, check=True)

    def window_ids(self, name):
        out = subprocess.run(["xdotool", "search", "--name", "^%s$" % name], env=self.env, capture_output=True, text=True)
        return out.stdout.split()

    def minimised_windows(self, name):
        """The windows of that name that are iconified (minimised) on the X server."""
        minimised = []
        for window in self.window_ids(name):
            out = subprocess.run(["xprop", "-id", window, "WM_STATE"], env=self.env, capture_output=True, text=True)
            if "Iconic" in out.stdout:
                minimised.append(window)
        return minimised

    def is_minimised(self, name):
        return bool(self.minimised_windows(name))

    def restore_window(self, name):
        """Shows a minimised window of that name again, as a task bar would."""
        for window in self.minimised_windows(name):
            subprocess.run(["xdotool", "windowactivate", window], env=self.env, capture_output=True)

    def screenshot(self, name, rect=None):
        """The screen, or the rectangle (x, y, width, height) of it, as a PNG file in the log folder."""
        path = os.path.join(self.log_dir, name + ".png")
        crop = ["-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1]), "+repage"] if rect else []
        # A busy X server now and then fails to give the picture: it is asked again.
        wait_until(lambda: subprocess.run(["import", "-window", "root", *crop, path], env=self.env,
                                          capture_output=True).returncode == 0, START_TIMEOUT_S, "a screenshot")
        return path

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
