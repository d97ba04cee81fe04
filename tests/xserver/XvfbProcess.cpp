// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/xserver/XvfbProcess.h"

#include <sys/prctl.h>

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QThread>

#include <csignal>

#include "tests/xserver/XTools.h"

namespace tilora::xserver {
namespace {

// -displayfd: the server picks a free display and writes its number to us.
// -r: no key repeats, which a key whose release comes late on a busy machine
// would cause. -noreset: no reset when the last client leaves (the check
// that the server answers is one), which would refuse a client meanwhile.
const QStringList kArguments = {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                QStringLiteral("-r"),         QStringLiteral("-noreset"),
                                QStringLiteral("-screen"),    QStringLiteral("0"),
                                QLatin1String(TILORA_TEST_SCREEN), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp")};
// A busy machine may keep a new server from answering for a while.
constexpr int kStartTimeoutMs = 30000;
constexpr int kPollMs = 100;

}  // namespace

XvfbProcess::XvfbProcess(const QStringList& extraArguments, const QString& logFile) {
    const QString log = logFile.isEmpty() ? QStringLiteral("the server's messages") : logFile;
    if (!logFile.isEmpty()) m_server.setStandardErrorFile(logFile, QIODevice::Append);
    // The server ends with the thread that started it, even when that one
    // crashes or is killed, so no server outlives its test; and it starts
    // with no signal blocked, whatever its starter waits for itself.
    m_server.setChildProcessModifier([] {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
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
    if (qEnvironmentVariableIsSet("DISPLAY")) m_previousDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", m_display);
}

XvfbProcess::~XvfbProcess() {
    XTools::Stop(m_server);
    if (!Ready()) return;
    if (m_previousDisplay)
        qputenv("DISPLAY", *m_previousDisplay);
    else
        qunsetenv("DISPLAY");
}

bool XvfbProcess::Answers() const {
    xcb_connection_t* connection = xcb_connect(m_display.constData(), nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

}  // namespace tilora::xserver
