// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/GameProcess.h"

namespace tilora::e2e {
namespace {

constexpr int kProcessTimeoutMs = 30000;

}  // namespace

// Blocks until the program runs or the wait fails; a failure is only recorded in m_started.
// Channels and error file are set before start() because they apply to the process being started.
GameProcess::GameProcess(const QProcessEnvironment& environment, const QString& program, const QString& errorLog) {
    m_process.setProcessEnvironment(environment);
    // Forwarded channels would pass a file given for the errors by.
    m_process.setProcessChannelMode(errorLog.isEmpty() ? QProcess::ForwardedChannels : QProcess::ForwardedOutputChannel);
    if (!errorLog.isEmpty()) m_process.setStandardErrorFile(errorLog);
    m_process.start(program, {});
    m_started = m_process.waitForStarted(kProcessTimeoutMs);
}

// A game still running is killed, not asked to close, and waited for.
GameProcess::~GameProcess() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.kill();
    m_process.waitForFinished(kProcessTimeoutMs);
}

// The state is checked first because waitForFinished returns false for a process that has already
// ended.
bool GameProcess::Ended(int timeoutMs) {
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QProcessEnvironment GameProcess::OnX() {
    // Starts from the test's own environment, so its other variables reach the game unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

}  // namespace tilora::e2e
