// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The fixture of the puzzle-board tests: a board cut from a given picture
// with the main window's joint masks and a given draw, and the three levels'
// grids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "board/PuzzleBoard.h"
#include "board/tests/BoardFixtures.h"

namespace tilora::testkit {

class PuzzleBoardTest : public ::testing::Test {
protected:
    std::unique_ptr<PuzzleBoard> Build(int level, RandomInt random, const QImage& picture = NumberedPicture(),
                                       bool rotate = false) {
        auto board = std::make_unique<PuzzleBoard>(MainWindowArt(), std::move(random));
        board->BuildPuzzle(picture, {level, rotate});
        return board;
    }
};

struct LevelCase {
    int level, cellWidth, cellHeight, lastIndex, pieces;
};
inline constexpr LevelCase kLevels[] = {{1, 168, 124, 4, 25}, {2, 84, 62, 9, 100}, {3, 42, 31, 19, 400}};


// A piece's grid place as failures name it: "column,row".
inline std::string GridPlaceText(const Piece& piece) {
    return std::to_string(piece.Column()) + "," + std::to_string(piece.Row());
}

}  // namespace tilora::testkit
