// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/PieceReach.h"

#include "board/BoardConstants.h"

#include <algorithm>

namespace tilora {
namespace {

using namespace board;

// The core's start on one axis of the board, brought into the range in which
// at least `patch` of a core of `length` lies on a board of `boardLength`.
int StartWithinReach(int start, int length, int patch, int boardLength) {
    const int needed = std::min(patch, length);
    return std::clamp(start, needed - length, boardLength - needed);
}

}  // namespace

QRect SolidCore(QRect pieceRect) { return pieceRect.adjusted(kJointBand, kJointBand, -kJointBand, -kJointBand); }

bool IsWithinReach(QRect pieceRect) { return WithinReach(pieceRect) == pieceRect.topLeft(); }

QPoint WithinReach(QRect pieceRect) {
    const QRect core = SolidCore(pieceRect);
    const QPoint coreStart(StartWithinReach(core.left(), core.width(), kReachPatch.width(), kPanelSize.width()),
                           StartWithinReach(core.top(), core.height(), kReachPatch.height(), kPanelSize.height()));
    return pieceRect.topLeft() + (coreStart - core.topLeft());
}

}  // namespace tilora
