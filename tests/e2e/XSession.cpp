// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/XSession.h"

#include <QElapsedTimer>
#include <QThread>

#include "tests/e2e/Desktop.h"

namespace tilora::e2e {
namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kPollMs = 100;

// A window manager that follows the desktop conventions names its check
// window on the root window once it manages the screen.
bool WindowManagerRuns() {
    QString output;
    return Desktop::Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                        &output) &&
           output.contains(QStringLiteral("window id"));
}

}  // namespace

XSession::XSession(WindowManager windowManager, const QString& logFile, QSize screen) {
    if (StartServer(logFile, screen) && windowManager == WindowManager::Openbox) StartOpenbox(logFile);
}

XSession::~XSession() {
    Desktop::Stop(m_windowManager);
    m_server.reset();
}

// A later -screen option takes the place of the common one.
bool XSession::StartServer(const QString& logFile, QSize screen) {
    QStringList size;
    if (screen.isValid())
        size = {QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())};
    m_server.emplace(size, logFile);
    if (!m_server->Ready()) {
        m_error = m_server->Error();
        return false;
    }
    return true;
}

bool XSession::StartOpenbox(const QString& logFile) {
    m_windowManager.setStandardOutputFile(logFile, QIODevice::Append);
    m_windowManager.setStandardErrorFile(logFile, QIODevice::Append);
    QElapsedTimer clock;
    clock.start();
    while (!WindowManagerRuns()) {
        if (clock.elapsed() > kStartTimeoutMs) {
            m_error = QStringLiteral("openbox did not take the screen; see ") + logFile;
            return false;
        }
        // Started again if it gave up (it does when the server is slow to let it in).
        if (m_windowManager.state() == QProcess::NotRunning)
            m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QThread::msleep(kPollMs);
    }
    return true;
}

QString DesktopName(WindowManager windowManager) {
    return windowManager == WindowManager::Openbox ? QStringLiteral("openbox") : QStringLiteral("bare");
}

void PrintTo(WindowManager windowManager, std::ostream* out) {
    *out << DesktopName(windowManager).toStdString();
}

}  // namespace tilora::e2e
