// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/Desktop.h"

#include "tests/e2e/WindowGeometry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace tilora::e2e {
namespace {

// Pause between the steps of a drag and after each input, so that the
// program has handled one event before the next arrives.
constexpr int kDragSteps = 12;
constexpr int kStepPauseMs = 30;
constexpr int kSettleMs = 300;
constexpr int kTypeDelayMs = 15;
constexpr int kPollMs = 250;  // between screenshots while waiting

}  // namespace

Desktop::Desktop(QString artifactDir) : m_artifactDir(std::move(artifactDir)) {
    QDir().mkpath(m_artifactDir);
}

bool Desktop::Run(const QString& program, const QStringList& arguments, QString* output, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) return false;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output) *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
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

void Desktop::Stop(QProcess& process) {
    constexpr int kStopTimeoutMs = 10000;
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(kStopTimeoutMs)) {
        process.kill();
        process.waitForFinished(kStopTimeoutMs);
    }
}

std::optional<QPoint> Desktop::WindowCornerOnceAt(const QString& step, QPoint expected) {
    const QImage screen =
        ShotWhen(step, [expected](const QImage& s) { return FindWindowByEmptyBoard(s) == expected; });
    return FindWindowByEmptyBoard(screen);
}

bool Desktop::MoveTo(QPoint screen) {
    return Run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

bool Desktop::Click(QPoint screen, int button) {
    const bool done = MoveTo(screen) && Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
    QThread::msleep(kSettleMs);
    return done;
}

bool Desktop::Drag(QPoint from, QPoint to, int button) {
    const QString buttonName = QString::number(button);
    if (!MoveTo(from) || !Run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), buttonName})) return false;
    for (int i = 1; i <= kDragSteps; ++i) {
        QThread::msleep(kStepPauseMs);
        if (!MoveTo(from + (to - from) * i / kDragSteps)) return false;
    }
    QThread::msleep(kStepPauseMs);
    const bool released = Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), buttonName});
    QThread::msleep(kSettleMs);
    return released;
}

bool Desktop::Type(const QString& text) {
    return Run(QStringLiteral("xdotool"),
               {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kTypeDelayMs), text});
}

bool Desktop::Key(const QString& keyName) {
    const bool done = Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keyName});
    QThread::msleep(kSettleMs);
    return done;
}

QStringList Desktop::WindowsOf(qint64 pid) {
    QString output;
    // xdotool search exits with 1 when it finds nothing: that is an empty list.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)},
        &output);
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Desktop::Focus(const QString& windowId) {
    return Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
}

bool Desktop::Activate(const QString& windowId) {
    return Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId});
}

std::optional<QRect> Desktop::Geometry(const QString& windowId) {
    QString output;
    if (!Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId}, &output)) return std::nullopt;
    // "  Absolute upper-left X:  131" and the like, one value a line.
    const auto value = [&output](const QString& label) {
        const qsizetype at = output.indexOf(label);
        if (at < 0) return -1;
        const qsizetype lineEnd = output.indexOf(QLatin1Char('\n'), at);
        return output.mid(at + label.size(), lineEnd - at - label.size()).trimmed().toInt();
    };
    return QRect(value(QStringLiteral("Absolute upper-left X:")), value(QStringLiteral("Absolute upper-left Y:")),
                 value(QStringLiteral("Width:")), value(QStringLiteral("Height:")));
}

}  // namespace tilora::e2e
