// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The X desktop as a user meets it: the mouse and keyboard through xdotool,
// the screen through ImageMagick's `import`. Every outside command runs with
// a time limit, so a hung tool fails the test instead of stalling it.
#include <QImage>
#include <QProcess>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tilora::e2e {

// How long one step of a test may take to show on the screen.
inline constexpr int kStepTimeoutMs = 30000;

class Desktop {
public:
    // Screenshots are written to artifactDir as <nn>-<step>.png.
    explicit Desktop(QString artifactDir);

    // Asks a helper program (a server, a window manager) to end, and ends it
    // when it does not; nothing when it has ended already.
    static void Stop(QProcess& process);

    // Runs an outside command; false when it fails or outlives its time.
    static bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr,
                    int timeoutMs = 20000);

    // The whole screen, kept as an artifact named after the step.
    QImage Shot(const QString& step);
    // The whole screen while waiting for something; only the latest is kept.
    QImage Peek();
    // Takes screenshots until the condition holds on one (kept as the step's
    // artifact) or the time is up (the last one is kept then).
    QImage ShotWhen(const QString& step, const std::function<bool(const QImage&)>& holds,
                    int timeoutMs = kStepTimeoutMs);
    // Waits until the game's window (found by its empty board) stands with its
    // corner at `expected`; where it stands then.
    std::optional<QPoint> WindowCornerOnceAt(const QString& step, QPoint expected);

    bool MoveTo(QPoint screen);
    bool Click(QPoint screen, int button = 1);
    // Presses a button (the left one unless told) at `from`, moves in small
    // steps to `to` so the program sees a real drag, and releases there.
    bool Drag(QPoint from, QPoint to, int button = 1);
    bool Type(const QString& text);
    bool Key(const QString& keyName);

    // Visible X windows that belong to the process.
    static QStringList WindowsOf(qint64 pid);
    static bool Focus(const QString& windowId);
    // Asks the window manager to show the window and give it the focus (a
    // minimised window comes back).
    static bool Activate(const QString& windowId);
    // Where a window stands on the screen.
    static std::optional<QRect> Geometry(const QString& windowId);

private:
    // The whole screen, written to `file`; a null picture when it cannot be read.
    QImage Grab(const QString& file);

    QString m_artifactDir;
    int m_shotNumber = 0;
};

}  // namespace tilora::e2e
