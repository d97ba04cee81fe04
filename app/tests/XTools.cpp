// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/tests/XTools.h"

#include "app/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QtMath>

namespace tilora {
namespace {

// Drives and observes a test's window with command-line X tools. RunTool starts one tool, keeps
// the program's events going meanwhile and returns what the tool printed; ClientArea parses such
// output and DragOnScreen chains several runs into one mouse gesture. Presses come back through
// PressCounter, which must be installed as an event filter before the click.
constexpr int kToolTimeoutMs = 10000;

}  // namespace

void RequireXTools() {
    for (const char* tool : {"xsetroot", "xdotool", "xwininfo"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
}

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    QElapsedTimer clock;
    clock.start();
    // Handles events between short waits, so that the program's own window keeps reacting while
    // the tool runs; one long wait would freeze it until the tool ended.
    while (tool.state() != QProcess::NotRunning && clock.elapsed() < kToolTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        tool.waitForFinished(20);
    }
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        // Waits for the killed process to be gone before QProcess is destroyed.
        tool.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    QTest::qWait(100);  // let the window handle what the tool caused
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QRect ClientArea(const QWidget& window) {
    const QString info = RunTool("xwininfo", {"-id", QString::number(window.winId())});
    const auto field = [&](const char* name) {
        const auto match = QRegularExpression(QString::fromLatin1(name) + R"(:\s+(-?\d+))").match(info);
        // A field that xwininfo did not print becomes -99999, so the rectangle cannot match an
        // expected place on the screen.
        return match.hasMatch() ? match.captured(1).toInt() : -99999;
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

QRect ClientAreaOnceItIs(const QWidget& window, const QRect& expected) {
    QElapsedTimer clock;
    clock.start();
    // The loop needs no pause of its own: each question goes through RunTool, which waits 100 ms
    // after the tool ends.
    QRect seen = ClientArea(window);
    while (seen != expected && clock.elapsed() < kSettleTimeoutMs) seen = ClientArea(window);
    return seen;
}

bool WaitForAPress(const PressCounter& counter) {
    // qWaitFor handles events while it waits; without that the press could not reach the counter.
    return QTest::qWaitFor([&] { return counter.presses > 0; }, kSettleTimeoutMs);
}

QColor ScreenPixel(QPoint at) {
    // grabWindow takes logical coordinates; one logical pixel is enough to
    // hold the device pixel asked for at its top-left.
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    const QPoint logical(qFloor(at.x() / scale), qFloor(at.y() / scale));
    const QImage grabbed = screen->grabWindow(0, logical.x(), logical.y(), 1, 1).toImage();
    const QPoint inGrab = at - (QPointF(logical) * scale).toPoint();
    return grabbed.pixelColor(inGrab);
}

void DragOnScreen(const QString& button, QPoint from, QPoint to) {
    // The stop halfway gives the window two moves with the button held: a drag from (100, 50) to
    // (160, 90) passes (130, 70).
    const QPoint halfway = (from + to) / 2;
    RunTool("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y())});
    RunTool("xdotool", {"mousedown", button});
    RunTool("xdotool", {"mousemove", QString::number(halfway.x()), QString::number(halfway.y())});
    RunTool("xdotool", {"mousemove", QString::number(to.x()), QString::number(to.y())});
    RunTool("xdotool", {"mouseup", button});
}

QPoint PointInsideHole(const QImage& banner) {
    // Without alpha each pixel is opaque, as the key is, so the comparison goes by colour alone.
    const QImage pixels = banner.convertToFormat(QImage::Format_RGB32);
    const QColor key(221, 48, 134);  // the window's see-through colour
    QPoint hole(-1, -1);
    for (int y = 0; y < pixels.height() && hole.x() < 0; ++y)
        for (int x = 0; x < pixels.width() && hole.x() < 0; ++x)
            if (pixels.pixelColor(x, y) == key) hole = QPoint(x, y);
    if (hole.x() < 0) return hole;
    while (hole.x() + 1 < pixels.width() && pixels.pixelColor(hole.x() + 1, hole.y()) == key && hole.x() < 60)
        hole.rx()++;
    return hole;
}

bool PressCounter::eventFilter(QObject*, QEvent* event) {
    // Installed on the application, the filter sees a click at each object it is delivered to, so
    // the count can exceed the number of clicks; test it for more than zero.
    presses += event->type() == QEvent::MouseButtonPress;
    return false;
}

}  // namespace tilora
