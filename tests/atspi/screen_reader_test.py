# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""A short keyboard game heard through Orca itself.

Orca runs on the test's desktop in Polish, speaking through a
speech-dispatcher of the test's own; its debug log is the transcript. The
game is played by keys as spoken_test.py plays it (each key waited for in
the accessible events), after a picture picked in the gallery by the
arrows and Enter. Once Orca has stopped, its transcript must hold, after
each key and before the next, the words of that key (the picture's name
and piece count, the settings panel's ticked level, "Pokazany" and "Ukryty"
for "Podgląd", "Podniesiony", the carried piece's place, "Brzeg planszy",
"Upuszczony" or "Połączony", "Obrócony", the piece Page Down reached), and
no role word a child's parent would not know. Each key waits until Orca has
spoken the last, as a player listening to it does. How soon each word came
after its key is printed; the latency benchmark
(bench/screen_reader_latency.py) plays the same game to hold it to its goal.

    dbus-run-session -- /usr/bin/python3 screen_reader_test.py TILORA LOG_DIR SITE_DIR
"""
import os
import re

from desktop import Desktop, TestFailure, run_test
import gallery
import heard
import screen_reader
import spoken_test
import tree

TIMEOUT_S = 120.0
# Orca's names of the keys xdotool types, where they differ.
ORCA_KEY_NAMES = {"Next": "Page_Down", "Prior": "Page_Up"}
# Orca's Polish words for the roles of the board, its pieces and the notices,
# none of which may be heard. (Orca names the gallery's page "witryna
# dokumentu" once, as it enters any web page.)
ROLE_WORDS = re.compile(r"\b(płótno|obraz|powiadomienie|pasek stanu|wypełniacz)\b")


def expected_words(keys):
    """What Orca must speak after each key: the notices' texts, and the links and
    pieces the focus came to. A key that brings another window or panel is
    not timed: Orca presents the window (and the gallery's web page) or the
    panel first."""
    expected = []
    for key, got, window_kept in keys:
        words = [e.name for e, _ in got
                 if e.kind == "notice" or e.role in ("link", "radio button")
                 or spoken_test.PIECE.fullmatch(e.name or "")]
        expected.append((ORCA_KEY_NAMES.get(key, key), [re.compile(re.escape(w) + r"\.?") for w in words],
                         window_kept))
    return expected


def play(program, log_dir, site_dir):
    """Plays the game with Orca listening; returns Orca's transcript and the words each key must bring."""
    pictures = gallery.pictures(site_dir)
    with Desktop(log_dir, openbox=True) as desktop:
        reader = screen_reader.ScreenReader(desktop, log_dir)
        reader.wait_until_listening()
        desktop.start_game(program)
        app = tree.application()
        main_window = tree.game_window(desktop, app, TIMEOUT_S)
        listener = heard.Heard()
        game = spoken_test.Game(desktop, main_window, listener, reader)
        spoken_test.pick_from_gallery(game, app, pictures)
        spoken_test.play_settings_and_preview(game)
        spoken_test.play_board(game)
        listener.close()
        tree.close_game(desktop, main_window, TIMEOUT_S)
        transcript = reader.stop()
    with open(os.path.join(log_dir, "transcript.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(map(repr, transcript)) + "\n")
    return transcript, expected_words(game.keys)


def main(program, log_dir, site_dir):
    transcript, expected = play(program, log_dir, site_dir)
    heard_words = screen_reader.check_spoken(transcript, expected)
    print("\n".join("  " + line for line in screen_reader.report(heard_words)))
    role_words = [s for s in transcript if isinstance(s, screen_reader.Spoken) and ROLE_WORDS.search(s.text)]
    if role_words:
        raise TestFailure("Orca spoke role words: %r" % role_words)
    print("Orca spoke every key's words")


if __name__ == "__main__":
    run_test(main)
