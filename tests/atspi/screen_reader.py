# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""Orca, the desktop's screen reader, on a test's own desktop, and what it spoke.

ScreenReader starts a speech-dispatcher server of its own (espeak-ng speaking
Polish into libao's null output: nothing is played, every text is still
spoken through the server) and
Orca in Polish with its debug log on; Orca's log is the transcript. Each
key Orca received and each text it sent to speech are read from the log with
Orca's own clock, so a latency is measured from the key as Orca got it to
the words it spoke, whatever the machine did meanwhile. Orca is started
with its log file written line by line (it writes it in blocks of its own
accord), so that the test reads what Orca did as it comes: that it has
started, what it has spoken.
"""
import dataclasses
import datetime
import fcntl
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from desktop import START_TIMEOUT_S, TestFailure, wait_until

SPEECHD_CONFIG = """\
AddModule "espeak-ng" "sd_espeak-ng" ""
DefaultModule espeak-ng
DefaultLanguage "pl"
AudioOutputMethod "libao"
"""
# Runs Debian's orca with its debug log file, the last argument, opened line-buffered.
ORCA_LINE_BUFFERED_LOG = (
    "import builtins, runpy, sys\n"
    "log = sys.argv[-1]\n"
    "plain_open = builtins.open\n"
    "builtins.open = lambda f, mode='r', *a, **k: (plain_open(f, mode, 1) if f == log and mode == 'w'\n"
    "                                              else plain_open(f, mode, *a, **k))\n"
    "sys.argv[0] = '/usr/bin/orca'\n"
    "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
# Orca refuses to start while another Orca of the same user runs anywhere on
# the machine, so test runs side by side take turns; a turn lasts one game.
ORCA_TURN = os.path.join(tempfile.gettempdir(), "tilora-orca-%d.lock" % os.getuid())
ORCA_TURN_TIMEOUT_S = 400.0
# libao's null driver: the speech is made and thrown away.
LIBAO_CONFIG = "default_driver=null\n"
# Speech texts Orca logs: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text' {voice}".
SPEECH_LINE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+\s*)?\{'")
# A key as Orca received it: the event block's type, key name and time.time().
KEY_BLOCK = re.compile(r"KEYBOARD_EVENT:\s+type=(\w+)\n(?:.*\n){4}\s+keyval_name=\((.*)\)\n.*\n\s+time=([\d.]+)\n")


@dataclasses.dataclass(repr=False)
class Spoken:
    """A text Orca sent to speech, at a time of the day in seconds."""
    at: float
    text: str

    def __repr__(self):
        return "%.3f %r" % (self.at, self.text)


@dataclasses.dataclass(repr=False)
class Key:
    """A key Orca received, at a time of the day in seconds."""
    at: float
    name: str

    def __repr__(self):
        return "%.3f key %s" % (self.at, self.name)


def seconds_of_day(stamp):
    clock = datetime.datetime.strptime(stamp, "%H:%M:%S.%f")
    return clock.hour * 3600 + clock.minute * 60 + clock.second + clock.microsecond / 1e6


def local_seconds_of_day(epoch):
    clock = datetime.datetime.fromtimestamp(epoch)
    return clock.hour * 3600 + clock.minute * 60 + clock.second + clock.microsecond / 1e6


def read_transcript(log_text):
    """The key presses Orca received and the texts it spoke, in the order of time."""
    entries = [Spoken(seconds_of_day(m.group(1)), m.group(2))
               for m in (SPEECH_LINE.match(line) for line in log_text.splitlines()) if m]
    entries += [Key(local_seconds_of_day(float(m.group(3))), m.group(2))
                for m in KEY_BLOCK.finditer(log_text) if m.group(1) == "ATSPI_KEY_PRESSED_EVENT"]
    return sorted(entries, key=lambda e: e.at)


class ScreenReader:
    def __init__(self, desktop, log_dir):
        self.desktop = desktop
        self.log_dir = log_dir
        home = os.path.join(desktop.runtime_dir, "orca-home")
        config = os.path.join(home, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONFIG)
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write(LIBAO_CONFIG)
        socket = os.path.join(desktop.runtime_dir, "speechd.sock")
        self.env = dict(desktop.env)
        self.env.update({"HOME": home, "XDG_CONFIG_HOME": home, "XDG_DATA_HOME": os.path.join(home, "data"),
                         "SPEECHD_ADDRESS": "unix_socket:" + socket, "LANGUAGE": "pl", "LC_ALL": "C.UTF-8",
                         "GSETTINGS_BACKEND": "memory"})
        self.speechd = desktop._start("speech-dispatcher", [
            "speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
            "--communication-method", "unix_socket", "--socket-path", socket,
            "--pid-file", os.path.join(desktop.runtime_dir, "speechd.pid"), "--log-dir", log_dir], env=self.env)
        wait_until(lambda: os.path.exists(socket), START_TIMEOUT_S, "the speech server")
        self.log_path = os.path.join(log_dir, "orca-debug.log")
        # The transcript of an earlier run in the same folder is not this one's.
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs)
        self.turn = os.fdopen(os.open(ORCA_TURN, os.O_RDWR | os.O_CREAT | os.O_NOFOLLOW, 0o600))
        wait_until(lambda: self._take_turn(), ORCA_TURN_TIMEOUT_S, "the turn of this run's Orca")
        # Debian's own Python, which carries Orca's modules.
        self.orca = desktop._start("orca", [sys.executable, "-c", ORCA_LINE_BUFFERED_LOG, "--user-prefs", prefs,
                                            "--debug-file", self.log_path], env=self.env)

    def transcript(self):
        """What Orca has logged so far: the keys it received and the texts it spoke."""
        if not os.path.exists(self.log_path):
            return []
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return read_transcript(log.read())

    def wait_until_listening(self):
        """Orca listens to the keys once it said that it started."""
        wait_until(lambda: self._running() and any(isinstance(e, Spoken) for e in self.transcript()),
                   START_TIMEOUT_S, "Orca saying that it started")

    def _running(self):
        """True while Orca runs; an Orca that has ended fails the test with what it printed
        (it ends at once when another Orca of the same user runs anywhere)."""
        if self.orca.poll() is None:
            return True
        with open(os.path.join(self.log_dir, "orca.log"), errors="replace") as printed:
            raise TestFailure("Orca ended with %s: %s" % (self.orca.returncode, printed.read().strip()))

    def mark(self):
        """A place in the transcript, to wait from."""
        return len(self.transcript())

    def wait_for_words(self, words, mark, timeout_s):
        """Waits, as a listening player does, until Orca has spoken each of the
        words since the mark; gives up quietly after timeout_s (the transcript's
        check says then what was missing)."""
        deadline = time.monotonic() + timeout_s
        while self._running() and time.monotonic() < deadline:
            spoken = [e.text for e in self.transcript()[mark:] if isinstance(e, Spoken)]
            if all(any(word in text for text in spoken) for word in words):
                return
            time.sleep(0.05)

    def _take_turn(self):
        try:
            fcntl.flock(self.turn, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False

    def stop(self):
        """Stops Orca, ends its turn and returns its transcript."""
        if self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
            try:
                self.orca.wait(START_TIMEOUT_S)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()
        self.turn.close()
        return self.transcript()


def check_spoken(transcript, expected):
    """Checks that each key (named as Orca names it) was followed by its words,
    in order, before the next key. `expected` is a list of (key, [texts],
    timed) in the order the keys were typed; a text may be a compiled
    pattern. Keys with no words of ours are passed over, as are keys typed
    between that the list leaves out. Returns what was heard: (key, text,
    seconds from the key, timed) for each word; how soon is the latency
    benchmark's to judge (bench/screen_reader_latency.py), not a test's."""
    heard_words = []
    keys = [i for i, e in enumerate(transcript) if isinstance(e, Key)]
    position = 0
    for key_name, texts, timed in expected:
        if not texts:
            continue
        candidates = [i for i in keys if i >= position and transcript[i].name == key_name]
        if not candidates:
            raise TestFailure("Orca never got the key %r after %r" % (key_name, transcript[position:position + 5]))
        heard = None
        for at in candidates:
            following = next((i for i in keys if i > at), len(transcript))
            spoken = [e for e in transcript[at + 1:following] if isinstance(e, Spoken)]
            found = _find_in_order(texts, spoken)
            if found is not None:
                heard = (at, following, found)
                break
        if heard is None:
            at = candidates[0]
            following = next((i for i in keys if i > at), len(transcript))
            raise TestFailure("after the key %r Orca spoke %r, not %r" % (
                key_name, [e for e in transcript[at + 1:following] if isinstance(e, Spoken)],
                [_pattern_text(t) for t in texts]))
        at, following, found = heard
        heard_words += [(key_name, spoken.text, spoken.at - transcript[at].at, timed) for spoken in found]
        position = following
    return heard_words


def report(heard_words):
    """The lines of a report: each key, each of its words, how late."""
    return ["%-10s %-40r %4.0f ms%s" % (key, text, late * 1000, "" if timed else " (untimed)")
            for key, text, late, timed in heard_words]


def _find_in_order(texts, spoken):
    """The spoken entries that match the texts one after the other; None when some is missing."""
    found = []
    remaining = list(spoken)
    for text in texts:
        match = next((s for s in remaining if _matches(text, s.text)), None)
        if match is None:
            return None
        found.append(match)
        remaining = remaining[remaining.index(match) + 1:]
    return found


def _matches(text, spoken):
    return text.search(spoken) is not None if hasattr(text, "search") else spoken == text


def _pattern_text(text):
    return text.pattern if hasattr(text, "pattern") else text
