// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Shared helpers of the board tests: a recognisable board picture and random
// generators with fixed draws (the real artwork store: art/tests/LoadedStores.h).
#include "art/tests/LoadedStores.h"
#include "board/RandomSource.h"
#include "store/Store.h"

#include <QImage>

#include <utility>
#include <vector>

namespace tilora::testkit {

// The board's values as the game promises them, written out: the tests
// decide by these numbers, never by the product's own constants.
inline constexpr int kPieceOverlap = 20;  // a piece is this much wider and higher than its cell
inline constexpr int kPieceInset = 10;    // and shows the picture from this far up and left of its cell
inline constexpr QRgb kBoardColour = qRgb(213, 3, 3);
inline constexpr int kLongPressMs = 600;

// An 840 x 620 board picture whose pixel (x, y) has a colour of its own.
QImage NumberedPicture(int width = 840, int height = 620);
QRgb NumberedColour(int x, int y);

// Always draws the lowest (or highest) value of the range asked for.
RandomInt LowestDraw();
RandomInt HighestDraw();
// A seeded Mersenne twister: varied but repeatable draws.
RandomInt SeededDraw(unsigned seed);

// A quarter turn pixel by pixel through QImage's accessors, the plain form
// of TurnedClockwise: clockwise when angle > 0, otherwise counter-clockwise.
QImage PlainQuarterTurn(int angle, const QImage& source);

}  // namespace tilora::testkit
