// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The X desktop driven from outside, as a user drives it, with the X tools
// on the server DISPLAY names: the mouse and the keyboard through xdotool,
// windows found, focused and measured with xdotool and xwininfo. Every tool
// runs with a time limit, so a hung tool fails the caller instead of stalling
// it, and the event loop goes on meanwhile, so a window of the caller's own
// process keeps answering and has handled what an input caused by the time
// Click, Drag or Key returns. A QProcess of the caller's hears of its
// program's end meanwhile too: its waitForFinished then answers false, so a
// caller asks its state() first.
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace tilora::xserver {

class XTools {
public:
    // How long one tool may run before it is ended and counted as failed.
    static constexpr int kToolTimeoutMs = 20000;

    // Runs an outside command; false when it fails, cannot start or outlives
    // timeoutMs. Its output goes to `output` when given; its error output to ours.
    static bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr,
                    int timeoutMs = kToolTimeoutMs);
    // Asks a helper program that a test or a benchmark started (a server, a
    // window manager, a program measured) to end, and ends it when it does
    // not; nothing when it has ended already. The one way they stop them.
    static void Stop(QProcess& process);
    // Lets ms pass while the event loop goes on.
    static void Pause(int ms);

    // The pointer, without a pause: for callers that time what follows.
    static bool MoveTo(QPoint screen);
    static bool Press(int button = 1);
    static bool Release(int button = 1);
    // A click, a drag and a key, each followed by a pause in which the
    // program handles it. A drag presses at `from`, moves in small steps to
    // `to` so the program sees a real drag, and releases there.
    static bool Click(QPoint screen, int button = 1);
    static bool Drag(QPoint from, QPoint to, int button = 1);
    static bool Key(const QString& keyName);
    static bool Type(const QString& text);

    // Visible X windows that belong to the process.
    static QStringList WindowsOf(qint64 pid);
    static bool Focus(const QString& windowId);
    // Asks the window manager to show the window and give it the focus (a
    // minimised window comes back).
    static bool Activate(const QString& windowId);
    // Where a window's client area stands on the screen, in device pixels.
    static std::optional<QRect> Geometry(const QString& windowId);
};

}  // namespace tilora::xserver
