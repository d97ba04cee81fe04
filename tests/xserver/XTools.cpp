// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/xserver/XTools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

namespace tilora::xserver {
namespace {

// The steps of a drag and the pause between them, so that the program has
// handled one move before the next arrives; the pause after an input that
// the program answers.
constexpr int kDragSteps = 12;
constexpr int kDragStepPauseMs = 30;
constexpr int kSettleMs = 300;
constexpr int kTypeDelayMs = 15;  // between the keys of a typed text
constexpr int kStopTimeoutMs = 10000;
constexpr int kToolPollMs = 20;  // between looks at the event loop while a tool runs

bool Xdotool(const QStringList& arguments) { return XTools::Run(QStringLiteral("xdotool"), arguments); }

QStringList Place(QPoint screen) { return {QString::number(screen.x()), QString::number(screen.y())}; }

}  // namespace

// The start and the run share one clock, so timeoutMs bounds both together, give or take the last
// poll. Event handlers of the caller's process run inside this call, so state they touch may have
// changed when it returns.
bool XTools::Run(const QString& program, const QStringList& arguments, QString* output, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) return false;
    while (process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        process.waitForFinished(kToolPollMs);
        QCoreApplication::processEvents();
    }
    // The state decides here, not the clock: a tool that ended during the last poll still counts
    // as finished even when its time is up.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // Filled before the exit status is judged, so a caller can read what a failed tool printed;
    // after a failed start or a timeout it stays untouched.
    if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A program that ignores the request costs up to 10 s before the kill and up to 10 s after it. A
// process that was never started counts as not running and returns at once.
void XTools::Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(kStopTimeoutMs)) {
        process.kill();
        process.waitForFinished(kStopTimeoutMs);
    }
}

void XTools::Pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool XTools::MoveTo(QPoint screen) { return Xdotool(QStringList{QStringLiteral("mousemove")} + Place(screen)); }

bool XTools::Press(int button) { return Xdotool({QStringLiteral("mousedown"), QString::number(button)}); }

bool XTools::Release(int button) { return Xdotool({QStringLiteral("mouseup"), QString::number(button)}); }

// Move and click go in one xdotool call, so no second program start lies between them.
bool XTools::Click(QPoint screen, int button) {
    const bool done = Xdotool(QStringList{QStringLiteral("mousemove")} + Place(screen) +
                              QStringList{QStringLiteral("click"), QString::number(button)});
    Pause(kSettleMs);
    return done;
}

// Twelve pauses of 30 ms, one more before the release and 300 ms after it make a full drag last at
// least 690 ms.
bool XTools::Drag(QPoint from, QPoint to, int button) {
    if (!MoveTo(from) || !Press(button)) return false;
    for (int i = 1; i <= kDragSteps; ++i) {
        Pause(kDragStepPauseMs);
        // Multiplying before dividing makes the last step land exactly on `to`: over 50 pixels,
        // step 1 is 50 / 12, rounded to 4, and step 12 is 600 / 12 = 50. Twelve steps of 4 would
        // end at 48.
        if (!MoveTo(from + (to - from) * i / kDragSteps)) return false;
    }
    Pause(kDragStepPauseMs);
    const bool released = Release(button);
    Pause(kSettleMs);
    return released;
}

bool XTools::Key(const QString& keyName) {
    const bool done = Xdotool({QStringLiteral("key"), keyName});
    Pause(kSettleMs);
    return done;
}

// Unlike Key it adds no pause after the input, so a caller that needs the last letters handled
// waits itself.
bool XTools::Type(const QString& text) {
    return Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kTypeDelayMs), text});
}

QStringList XTools::WindowsOf(qint64 pid) {
    QString output;
    // xdotool search exits with 1 when it finds nothing: that is an empty list.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)},
        &output);
    // The ids stay text, as the other calls take them. A search that failed or timed out gives an
    // empty list too.
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool XTools::Focus(const QString& windowId) {
    return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
}

bool XTools::Activate(const QString& windowId) {
    return Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId});
}

std::optional<QRect> XTools::Geometry(const QString& windowId) {
    QString output;
    if (!Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId}, &output)) return std::nullopt;
    // "  Absolute upper-left X:  131" and the like, one value a line.
    const auto field = [&output](const char* label) -> std::optional<int> {
        // The label must be followed by a colon, so "Width" matches "Width: 1018" and yields 1018.
        // The minus sign is for windows that stand partly off the left or top edge.
        const auto match = QRegularExpression(QLatin1String(label) + QStringLiteral(R"(:\s+(-?\d+))")).match(output);
        return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y");
    const auto width = field("Width"), height = field("Height");
    if (!x || !y || !width || !height) return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

}  // namespace tilora::xserver
