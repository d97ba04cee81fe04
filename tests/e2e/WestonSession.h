// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A Wayland desktop for the game to run in: Weston with its desktop shell,
// drawing its output into a window on the X server of the test run. Mouse
// input given to that window through xdotool reaches the Wayland clients as
// a real pointer, and a screenshot of the X screen shows Weston's output.
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace tilora::e2e {

class Desktop;

// Whether Weston runs an X server of its own (Xwayland) for X programs.
enum class XClients { None, Xwayland };

class WestonSession {
public:
    // Starts Weston with an output of the given size at the X screen's
    // top-left corner, `scale` device pixels a logical pixel (its X window is
    // the output's size times the scale); its log goes to logFile.
    WestonSession(QSize output, const QString& logFile, XClients xClients = XClients::None, int scale = 1);
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // Whether Weston took its socket within the time limit; if not, why.
    bool Ready() const { return m_error.isEmpty(); }
    QString Error() const { return m_error; }

    // What a program needs to run on this Wayland desktop and nowhere else.
    QProcessEnvironment ClientEnvironment() const;
    // The same for an X program on Weston's Xwayland (Qt's X platform).
    QProcessEnvironment XwaylandClientEnvironment() const;

    // Waits until the desktop has faded in and brings Weston's pointer to
    // where X's is; the screenshot of the desktop then (kept as the step
    // "desktop"), or a null picture when the pointer could not be moved.
    static QImage WaitForDesktop(Desktop& desktop);

private:
    QTemporaryDir m_runtimeDir;  // Weston's socket lives here
    QProcess m_weston;
    QString m_xwaylandDisplay;  // ":" and its number, once Weston has named it
    QString m_error;
};

}  // namespace tilora::e2e
