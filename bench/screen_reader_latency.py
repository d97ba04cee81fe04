# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""How soon Orca speaks the game's words after a key, beside its floor.

Plays the keyboard game of tests/atspi/screen_reader_test.py with Orca
listening, RUNS times, and reads each word's latency from Orca's own log:
from the key as Orca got it to the text it sent to speech. The floor, in the
same runs, is Orca speaking the focus landing on a button after Tab, the
plainest thing a screen reader says. The goal: every timed word within
300 ms of its key.

    dbus-run-session -- /usr/bin/python3 bench/screen_reader_latency.py TILORA LOG_DIR SITE_DIR [RUNS]

Run it from the build folder through scripts/headless.sh, as the tests run.
"""
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "atspi"))

from desktop import TestFailure, run_test  # noqa: E402
import screen_reader  # noqa: E402
import screen_reader_test  # noqa: E402

GOAL_S = 0.3
DEFAULT_RUNS = 3
# Orca's Polish role word after a button's name.
BUTTON_WORD = " przycisk."
# The argument that makes the program play one game and print its figures.
ONE_RUN = "--one-run"


def floor_latencies(transcript):
    """Each Tab's latency to the button name Orca spoke after it."""
    latencies = []
    for index, entry in enumerate(transcript):
        if isinstance(entry, screen_reader.Key) and entry.name == "Tab":
            for later in transcript[index + 1:]:
                if isinstance(later, screen_reader.Key):
                    break
                if isinstance(later, screen_reader.Spoken) and later.text.endswith(BUTTON_WORD):
                    latencies.append(later.at - entry.at)
                    break
    return latencies


def milliseconds(values):
    return "median %4.0f ms, max %4.0f ms (%d)" % (statistics.median(values) * 1000, max(values) * 1000, len(values))


def one_run(program, log_dir, site_dir):
    """One game; prints its timed words' and its floor's latencies as one line of JSON."""
    transcript, expected = screen_reader_test.play(program, log_dir, site_dir)
    words = [late for _, _, late, timed in screen_reader.check_spoken(transcript, expected) if timed]
    print(json.dumps({"words": words, "floor": floor_latencies(transcript)}))


def main(program, log_dir, site_dir, runs=DEFAULT_RUNS):
    words, floor = [], []
    for run in range(int(runs)):
        # Each game in a process of its own: the accessibility library keeps
        # the first bus it found for the life of its process.
        out = subprocess.run([sys.executable, __file__, ONE_RUN, program, os.path.join(log_dir, "run-%d" % run),
                              site_dir], capture_output=True, text=True)
        if out.returncode != 0:
            raise TestFailure("run %d failed: %s" % (run, (out.stdout + out.stderr).strip().splitlines()[-1:]))
        measured = json.loads(out.stdout.strip().splitlines()[-1])
        words += measured["words"]
        floor += measured["floor"]
    print("the game's words after their keys: " + milliseconds(words))
    print("floor, a button's name after Tab:  " + milliseconds(floor))
    late = [w for w in words if w > GOAL_S]
    print("goal, every word within %.0f ms: %s" % (GOAL_S * 1000, "met" if not late else
                                                  "not met (%d of %d later)" % (len(late), len(words))))


if __name__ == "__main__":
    if sys.argv[1:2] == [ONE_RUN]:
        del sys.argv[1]
        run_test(one_run)
    else:
        run_test(main)
