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
// size by fixed-point (16.16) bilinear interpolation of the source's 24-bit
// colours. The destination ends up opaque in Format_ARGB32_Premultiplied,
// the format pieces are cut and painted in. A same-size destination becomes
// an exact copy of the colours. A null destination when memory runs out.
void ResampleBilinear(const QImage& source, QImage& destination);

}  // namespace tilora
