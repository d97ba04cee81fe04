// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/tests/WindowOnScreen.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QtMath>

namespace tilora {
namespace {

using xserver::XTools;

// Looks at a test's window from outside, through the X server, and waits for it to settle.
// ClientArea asks the server once; ClientAreaOnceItIs repeats that question until the answer
// matches or the time runs out. ScreenPixel reads the screen itself, and PointInsideHole picks the
// banner pixel at which the screen behind should show.
constexpr int kPollMs = 100;  // between questions to the X server while waiting

}  // namespace

void RequireXTools() {
    for (const char* tool : {"xsetroot", "xdotool", "xwininfo"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
}

QRect ClientArea(const QWidget& window) {
    return XTools::Geometry(QString::number(window.winId())).value_or(QRect());
}

QRect ClientAreaOnceItIs(const QWidget& window, const QRect& expected) {
    QElapsedTimer clock;
    clock.start();
    QRect seen = ClientArea(window);
    while (seen != expected && clock.elapsed() < kSettleTimeoutMs) {
        // Pausing only after a mismatch lets a window that is already in place return at once.
        XTools::Pause(kPollMs);
        seen = ClientArea(window);
    }
    return seen;
}

bool WaitForAPress(const PressCounter& counter) {
    return QTest::qWaitFor([&] { return counter.presses > 0; }, kSettleTimeoutMs);
}

QColor ScreenPixel(QPoint at) {
    // grabWindow takes logical coordinates; one logical pixel is enough to
    // hold the device pixel asked for at its top-left.
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    const QPoint logical(qFloor(at.x() / scale), qFloor(at.y() / scale));
    const QImage grabbed = screen->grabWindow(0, logical.x(), logical.y(), 1, 1).toImage();
    // What the rounding down left over: at scale 2, x = 7 gives logical 3 and the offset 7 - 6 =
    // 1.
    const QPoint inGrab = at - (QPointF(logical) * scale).toPoint();
    return grabbed.pixelColor(inGrab);
}

QPoint PointInsideHole(const QImage& banner) {
    const QImage pixels = banner.convertToFormat(QImage::Format_RGB32);
    const QColor key(221, 48, 134);  // the window's see-through colour
    QPoint hole(-1, -1);
    for (int y = 0; y < pixels.height() && hole.x() < 0; ++y)
        for (int x = 0; x < pixels.width() && hole.x() < 0; ++x)
            if (pixels.pixelColor(x, y) == key) hole = QPoint(x, y);
    if (hole.x() < 0) return hole;
    // Steps right from the first key pixel to the end of its run or column 60, whichever comes
    // first; a run that starts beyond 60 keeps its first pixel.
    while (hole.x() + 1 < pixels.width() && pixels.pixelColor(hole.x() + 1, hole.y()) == key && hole.x() < 60)
        hole.rx()++;
    return hole;
}

bool PressCounter::eventFilter(QObject*, QEvent* event) {
    // Adds 1 for a press and 0 for other events; returning false lets the event go on to its
    // receiver.
    presses += event->type() == QEvent::MouseButtonPress;
    return false;
}

}  // namespace tilora
