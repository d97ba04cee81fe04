// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/WestonSession.h"

#include "tests/e2e/Desktop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace tilora::e2e {
namespace {

const QString kSocketName = QStringLiteral("tilora-test");
constexpr int kStartTimeoutMs = 30000;
constexpr int kPollMs = 100;

bool SameColour(QRgb a, QRgb b) { return (a & RGB_MASK) == (b & RGB_MASK); }

}  // namespace

WestonSession::WestonSession(QSize output, const QString& logFile, XClients xClients, int scale) {
    if (!m_runtimeDir.isValid()) {
        m_error = QStringLiteral("no runtime folder");
        return;
    }
    // Wayland refuses a runtime folder that others may read.
    QFile::setPermissions(m_runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_weston.setProcessEnvironment(environment);
    m_weston.setStandardOutputFile(logFile);
    m_weston.setStandardErrorFile(logFile, QIODevice::Append);
    QStringList arguments = {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                             QStringLiteral("--socket=") + kSocketName, QStringLiteral("--no-config"),
                             QStringLiteral("--idle-time=0"), QStringLiteral("--width=%1").arg(output.width()),
                             QStringLiteral("--height=%1").arg(output.height()),
                             QStringLiteral("--scale=%1").arg(scale)};
    if (xClients == XClients::Xwayland) arguments << QStringLiteral("--xwayland");
    m_weston.start(QStringLiteral("weston"), arguments);
    if (!m_weston.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("weston did not start: ") + m_weston.errorString();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const QString socket = m_runtimeDir.filePath(kSocketName);
    while (!QFile::exists(socket)) {
        if (m_weston.state() == QProcess::NotRunning || clock.elapsed() > kStartTimeoutMs) {
            m_error = QStringLiteral("weston made no socket; see ") + logFile;
            return;
        }
        QThread::msleep(kPollMs);
    }
    if (xClients == XClients::None) return;
    // Weston names the display its Xwayland will answer on, started at the
    // first X program: "xserver listening on display :2".
    QFile log(logFile);
    while (m_xwaylandDisplay.isEmpty()) {
        if (log.open(QIODevice::ReadOnly)) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("listening on display (:[0-9]+)")).match(QString::fromUtf8(log.readAll()));
            log.close();
            if (match.hasMatch()) m_xwaylandDisplay = match.captured(1);
        }
        if (m_xwaylandDisplay.isEmpty() && (m_weston.state() == QProcess::NotRunning || clock.elapsed() > kStartTimeoutMs)) {
            m_error = QStringLiteral("weston named no Xwayland display (is Xwayland installed?); see ") + logFile;
            return;
        }
        QThread::msleep(kPollMs);
    }
}

WestonSession::~WestonSession() {
    // Weston is stopped while its runtime folder still exists; the folder goes later, with
    // m_runtimeDir.
    Desktop::Stop(m_weston);
}

QProcessEnvironment WestonSession::ClientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocketName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));  // no way back to X
    return environment;
}

QProcessEnvironment WestonSession::XwaylandClientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    environment.insert(QStringLiteral("DISPLAY"), m_xwaylandDisplay);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));  // an X program, not a Wayland one
    return environment;
}

// Weston fades its desktop in from black: the wallpaper is complete once two
// screenshots in a row agree below the panel (whose clock runs on). Weston's
// X11 output takes the pointer's first motion as an entry only and follows
// later motions by their steps, so its pointer would stay off by the place of
// that entry. A step into the corner pushes it against the output's edge,
// where both pointers meet; every press then lands where X's pointer is.
QImage WestonSession::WaitForDesktop(Desktop& desktop) {
    QImage previous;
    const QImage shown = desktop.ShotWhen(QStringLiteral("desktop"), [&previous](const QImage& s) {
        const QImage lowerHalf = s.copy(0, s.height() / 2, s.width(), s.height() / 2);
        const bool settled = lowerHalf == previous && !SameColour(lowerHalf.pixel(0, 0), qRgb(0, 0, 0));
        previous = lowerHalf;
        return settled;
    });
    for (const QPoint place : {QPoint(1, 1), QPoint(0, 0)})
        if (!desktop.MoveTo(place)) return {};
    return shown;
}

}  // namespace tilora::e2e
