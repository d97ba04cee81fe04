// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "board/PuzzleBoard.h"

namespace tilora {

// The piece after `from` (step 1) or before it (step -1) in the order of the
// picture's cells, row by row, going round at either end. From no piece, the
// first (step 1) or the last (step -1). nullptr on an empty board.
Piece* StepInCellOrder(const PuzzleBoard& board, const Piece* from, int step);

}  // namespace tilora
