// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>

namespace tilora {

// Turns the picture a quarter turn: clockwise when angle > 0, counter-clockwise
// when angle <= 0 (only the sign counts). source and destination may be the
// same object. The result is Format_BGR888 with width and height swapped; it
// is written into destination's own pixels when destination already has that
// size and format and shares its pixels with no other image.
void RotateQuarter(int angle, const QImage& source, QImage& destination);

// A half turn: the same pixels as two quarter turns, in one pass. Reuses
// destination's pixels as RotateQuarter does.
void RotateHalf(const QImage& source, QImage& destination);

// Fills destination, already sized by the caller, with source scaled to that
// size by fixed-point (16.16) bilinear interpolation. Both images end up in
// Format_BGR888. A same-size destination becomes an exact copy.
void ResampleBilinear(const QImage& source, QImage& destination);

}  // namespace tilora
