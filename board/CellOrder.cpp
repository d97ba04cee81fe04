// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/CellOrder.h"

namespace tilora {

// Steps through the cells by number, row * columns + column, and looks up the piece at the
// resulting cell.
Piece* StepInCellOrder(const PuzzleBoard& board, const Piece* from, int step) {
    const int columns = board.LastColumn() + 1;
    const int cells = columns * (board.LastRow() + 1);
    if (cells <= 0) return nullptr;
    const int start = from ? from->Row() * columns + from->Column() : (step > 0 ? -1 : cells);
    // With 25 cells, -1 % 25 is -1; adding 25 gives 24, the last.
    const int next = ((start + step) % cells + cells) % cells;
    return board.FindPiece(next % columns, next / columns);
}

}  // namespace tilora
