// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Where a window starts on its screen: inside the screen's usable area (the
// screen less its panels), never above it, so the banner that moves the
// window and its close button are never under a top panel. The main window
// and the gallery window both start by this rule.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tilora {

// The near edge of a window of the given length centred on a stretch of the
// given length (integer halves; negative on a stretch shorter than the window).
int CentredStart(int stretch, int window);

// Centred across the usable area, `top` pixels below its top edge, or less
// when the area has no room for that.
QPoint StartPlace(const QRect& available, QSize window, int top);

// Centred across and down the usable area; at its top edge when the area is
// not as high as the window.
QPoint CentredStartPlace(const QRect& available, QSize window);

}  // namespace tilora
