// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QPoint>
#include <QRect>

// Whether a piece can still be seen and taken: at least kReachPatch of its
// solid core lies on the board.
namespace tilora {

// The part of a piece at `pieceRect` that no joint cuts into: the rectangle
// without the joint band along each edge. The same for a turned piece.
QRect SolidCore(QRect pieceRect);
// True when at least kReachPatch of the solid core (all of a smaller core)
// lies on the board.
bool IsWithinReach(QRect pieceRect);
// The top-left corner nearest to the piece's own at which it is within
// reach: its own when it already is.
QPoint WithinReach(QRect pieceRect);

}  // namespace tilora
