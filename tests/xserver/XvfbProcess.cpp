// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/xserver/XvfbProcess.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QThread>

namespace tilora::xserver {
namespace {

// -displayfd: the server picks a free display and writes its number to us.
// The screen is the test run's own server's.
const QStringList kArguments = {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                QStringLiteral("-screen"),    QStringLiteral("0"),
                                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp")};
// A busy machine may keep a new server from answering for a while.
constexpr int kStartTimeoutMs = 30000;
constexpr int kPollMs = 100;
constexpr int kStopTimeoutMs = 10000;

}  // namespace

XvfbProcess::XvfbProcess(const QStringList& extraArguments, const QString& logFile) {
    const QString log = logFile.isEmpty() ? QStringLiteral("the server's messages") : logFile;
    if (!logFile.isEmpty()) m_server.setStandardErrorFile(logFile, QIODevice::Append);
    m_server.start(QStringLiteral("Xvfb"), kArguments + extraArguments);
    QElapsedTimer clock;
    clock.start();
    QByteArray number;
    while (!number.endsWith('\n') && m_server.state() != QProcess::NotRunning && clock.elapsed() < kStartTimeoutMs) {
        m_server.waitForReadyRead(kPollMs);
        number += m_server.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        m_error = QStringLiteral("Xvfb did not start; see ") + log;
        return;
    }
    m_display = ":" + number.trimmed();
    while (!Answers()) {
        if (m_server.state() == QProcess::NotRunning || clock.elapsed() > kStartTimeoutMs) {
            m_error = QStringLiteral("Xvfb on %1 does not answer; see %2").arg(QString::fromLatin1(m_display), log);
            return;
        }
        QThread::msleep(kPollMs);
    }
}

XvfbProcess::~XvfbProcess() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    if (!m_server.waitForFinished(kStopTimeoutMs)) {
        m_server.kill();
        m_server.waitForFinished(kStopTimeoutMs);
    }
}

bool XvfbProcess::Answers() const {
    xcb_connection_t* connection = xcb_connect(m_display.constData(), nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

}  // namespace tilora::xserver
