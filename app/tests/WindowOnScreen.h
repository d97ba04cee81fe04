// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The test's own real window on an X server with no window manager (Xvfb),
// seen from outside: its client area, the screen's pixels and the presses
// that reach the program. The X tools drive it (tests/xserver/XTools.h).
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

#include "tests/xserver/XTools.h"

class QWidget;

namespace tilora {

// The root window's colour while these tests run.
inline const QColor kRootColour(0x1e, 0x90, 0xff);

// Fails the test when one of the X tools is missing.
void RequireXTools();

// The window's client area as the X server sees it, in device pixels; an
// empty one when the server does not tell.
QRect ClientArea(const QWidget& window);

// How long a test waits for the X server to show what a window or a tool did:
// on a loaded machine that takes its time, and a fixed pause would guess it.
inline constexpr int kSettleTimeoutMs = 10000;

// The window's client area as soon as the X server reports the expected one,
// or the last one it reported when kSettleTimeoutMs pass first.
QRect ClientAreaOnceItIs(const QWidget& window, const QRect& expected);

// One pixel of the X screen, in device pixels.
QColor ScreenPixel(QPoint at);

// A see-through pixel of the banner artwork, inside its hole rather than on
// its edge (the middle of the first hole row's run, at most to column 60);
// (-1, -1) when the banner has none.
QPoint PointInsideHole(const QImage& banner);

// Counts presses that reach the program.
class PressCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override;
};

// Waits until at least one press has reached the program, at most
// kSettleTimeoutMs; false when none has.
bool WaitForAPress(const PressCounter& counter);

}  // namespace tilora
