// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/Desktop.h"

#include "tests/e2e/WindowGeometry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace tilora::e2e {
namespace {

constexpr int kPollMs = 250;  // between screenshots while waiting

}  // namespace

Desktop::Desktop(QString artifactDir) : m_artifactDir(std::move(artifactDir)) {
    QDir().mkpath(m_artifactDir);
}

// `import` can fail now and then while windows change on a busy server;
// the screen is read again until it is read or the step's time is up.
QImage Desktop::Grab(const QString& file) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file})) {
            const QImage screen(file);
            if (!screen.isNull()) return screen.convertToFormat(QImage::Format_RGB32);
        }
        if (clock.elapsed() > kStepTimeoutMs) return {};
        QThread::msleep(kPollMs);
    }
}

QImage Desktop::Shot(const QString& step) {
    return Grab(
        QDir(m_artifactDir).filePath(QStringLiteral("%1-%2.png").arg(++m_shotNumber, 2, 10, QLatin1Char('0')).arg(step)));
}

QImage Desktop::Peek() { return Grab(QDir(m_artifactDir).filePath(QStringLiteral("latest.png"))); }

// Returns the last polled frame, not the one Shot then captures. After a timeout it may fail the
// condition or be null, so callers test the result again. The clock is read after a capture, so
// even a zero limit gets one try.
QImage Desktop::ShotWhen(const QString& step, const std::function<bool(const QImage&)>& holds, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QImage screen;
    for (;;) {
        screen = Peek();
        if ((!screen.isNull() && holds(screen)) || clock.elapsed() > timeoutMs) break;
        QThread::msleep(kPollMs);
    }
    Shot(step);
    return screen;
}

std::optional<QPoint> Desktop::WindowCornerOnceAt(const QString& step, QPoint expected) {
    const QImage screen =
        ShotWhen(step, [expected](const QImage& s) { return FindWindowByEmptyBoard(s) == expected; });
    return FindWindowByEmptyBoard(screen);
}

}  // namespace tilora::e2e
