// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A desktop of its own for one test: a new Xvfb server, with the openbox
// window manager on it when asked, as on a user's desktop. While the session
// lives, DISPLAY names its server, so the game and the X tools the test runs
// use it; the test run's own server is named again when it ends. Both
// programs are stopped by their process ids.
#include <QProcess>
#include <QSize>
#include <QString>

#include <optional>
#include <ostream>

#include "tests/xserver/XvfbProcess.h"

namespace tilora::e2e {

enum class WindowManager { None, Openbox };

class XSession {
public:
    // The screen is the test run's own server's unless a size is given.
    XSession(WindowManager windowManager, const QString& logFile, QSize screen = {});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Whether the server (and the window manager) came up; if not, why.
    bool Ready() const { return m_error.isEmpty(); }
    QString Error() const { return m_error; }

private:
    bool StartServer(const QString& logFile, QSize screen);
    bool StartOpenbox(const QString& logFile);

    std::optional<xserver::XvfbProcess> m_server;
    QProcess m_windowManager;
    QString m_error;
};

// What the tests print for a desktop kind: "bare" or "openbox".
QString DesktopName(WindowManager windowManager);
// The same for GoogleTest's messages.
void PrintTo(WindowManager windowManager, std::ostream* out);

}  // namespace tilora::e2e
