// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>

namespace tilora {

// The picture turned clockwise by `quarters` quarter turns (any count: only
// its remainder by 4 counts, so -1 is a counter-clockwise turn), an exact
// permutation of its pixels in its own format. A null picture when memory
// runs out.
QImage TurnedClockwise(const QImage& picture, int quarters);

// Fills destination, already sized by the caller, with source scaled to that
// size by fixed-point (16.16) bilinear interpolation. Both images end up in
// Format_BGR888. A same-size destination becomes an exact copy.
void ResampleBilinear(const QImage& source, QImage& destination);

}  // namespace tilora
