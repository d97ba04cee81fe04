// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// No piece is lost beyond the board: a piece released or turned where less
// than a 40 x 40 patch of its solid core (the piece without the 20-pixel
// joint band along each edge) would lie on the 966 x 662 board comes back by
// the shortest move; one within reach stays where it was dropped; the
// scatter puts every piece within reach.
#include "board/PieceReach.h"
#include "board/PuzzleBoard.h"

#include "board/tests/PuzzleBoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tilora;
using namespace tilora::testkit;

namespace {

// How much of the piece's solid core lies on the board, as width and height.
QSize CoreOnBoard(QRect piece) {
    const QRect core = piece.adjusted(20, 20, -20, -20);
    return (core & QRect(0, 0, 966, 662)).size();
}

// At least 40 x 40 of the core on the board, or all of a smaller core.
::testing::AssertionResult WithinReachOfAFinger(const Piece& piece) {
    const QSize core = piece.Rect().adjusted(20, 20, -20, -20).size();
    const QSize on = CoreOnBoard(piece.Rect());
    if (on.width() >= std::min(40, core.width()) && on.height() >= std::min(40, core.height()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "column " << piece.Column() << " row " << piece.Row() << " at " << piece.Left() << ","
                                         << piece.Top() << " " << piece.Width() << "x" << piece.Height()
                                         << " shows " << on.width() << "x" << on.height() << " of its core";
}

// Every piece far off the board, so that no drop meets a neighbour.
void ParkAll(PuzzleBoard& board) {
    for (const auto& piece : board.Pieces())
        board.MovePiece(*board.FindPiece(piece->Column(), piece->Row()),
                        {5000 + piece->Column() * 300, 5000 + piece->Row() * 300});
}

}  // namespace

// Each edge and corner at each level; a piece partly off the board but
// within reach stays exactly where it was dropped.
TEST_F(PuzzleBoardTest, AReleaseOutOfReachComesBackByTheShortestMove) {
    struct Case {
        const char* name;
        int level;
        QPoint dropped, expected;
    };
    // Level 1: 188 x 144, core 148 x 104; level 2: 104 x 82, core 64 x 42;
    // level 3: 62 x 51, core 22 x 11, which stays on the board whole.
    const Case cases[] = {
        {"beyond the left edge", 1, {-1000, 300}, {-128, 300}},
        {"beyond the right edge", 1, {2000, 300}, {906, 300}},
        {"beyond the top edge", 1, {400, -900}, {400, -84}},
        {"beyond the bottom edge", 1, {400, 1500}, {400, 602}},
        {"beyond the top left corner", 1, {-700, -700}, {-128, -84}},
        {"beyond the top right corner", 1, {1900, -300}, {906, -84}},
        {"beyond the bottom left corner", 1, {-300, 1900}, {-128, 602}},
        {"beyond the bottom right corner", 1, {1100, 800}, {906, 602}},
        {"one pixel too far left", 1, {-129, 300}, {-128, 300}},
        {"one pixel too far down", 1, {400, 603}, {400, 602}},
        {"partly off the left, within reach", 1, {-128, 300}, {-128, 300}},
        {"partly off the top right, within reach", 1, {906, -84}, {906, -84}},
        {"partly off the bottom, within reach", 1, {500, 560}, {500, 560}},
        {"level 2 beyond the left edge", 2, {-500, 200}, {-44, 200}},
        {"level 2 beyond the bottom right corner", 2, {1500, 1500}, {906, 602}},
        {"level 2 beyond the top edge", 2, {300, -60}, {300, -22}},
        {"level 3 beyond the top left corner", 3, {-500, -500}, {-20, -20}},
        {"level 3 beyond the bottom right corner", 3, {1500, 1500}, {924, 631}},
        {"level 3 partly off the right, within reach", 3, {924, 100}, {924, 100}},
    };
    for (const auto& k : cases) {
        auto board = Build(k.level, LowestDraw());
        ParkAll(*board);
        Piece& piece = *board->FindPiece(2, 2);
        board->MovePiece(piece, k.dropped);
        EXPECT_FALSE(board->SnapToNeighbours(piece)) << k.name;
        EXPECT_EQ(piece.Pos(), k.expected) << k.name;
        EXPECT_TRUE(WithinReachOfAFinger(piece)) << k.name;
    }
}

// A piece brought back within reach still snaps to a neighbour lying there.
TEST_F(PuzzleBoardTest, APieceBroughtBackSnapsAsUsual) {
    auto board = Build(1, LowestDraw());
    ParkAll(*board);
    Piece& neighbour = *board->FindPiece(2, 1);
    board->MovePiece(neighbour, {45, 300});
    Piece& piece = *board->FindPiece(1, 1);
    board->MovePiece(piece, {-300, 310});  // comes back to -128, 5 from its place beside the neighbour
    EXPECT_TRUE(board->SnapToNeighbours(piece));
    EXPECT_EQ(piece.Pos(), QPoint(45 - 188 + 20, 300));
}

// The place beside a neighbour that hangs half off the board would leave the
// piece out of reach: the piece stays where it was dropped and joins nothing.
TEST_F(PuzzleBoardTest, NoJoinPutsAPieceOutOfReach) {
    auto board = Build(1, LowestDraw());
    ParkAll(*board);
    Piece& upper = *board->FindPiece(2, 1);
    board->MovePiece(upper, {400, 490});  // low on the board, its core on it whole
    Piece& lower = *board->FindPiece(2, 2);
    board->MovePiece(lower, {405, 600});  // its place, 614, would leave only 28 of its core on the board
    EXPECT_FALSE(board->SnapToNeighbours(lower));
    EXPECT_EQ(lower.Pos(), QPoint(405, 600));
    EXPECT_TRUE(WithinReachOfAFinger(lower));
}

// A turn swaps width and height and keeps the top-left corner, so near the
// left and top edges the turned core can end up off the board; near the right
// and bottom edges the core starts where it did and stays within reach.
TEST_F(PuzzleBoardTest, ATurnNearAnEdgeKeepsThePieceWithinReach) {
    struct Case {
        const char* name;
        int quartersBefore;  // turns made far from the edges first
        QPoint placed, expected;
    };
    const Case cases[] = {
        {"left edge, upright to turned", 0, {-128, 300}, {-84, 300}},
        {"top edge, turned to upright", 1, {300, -128}, {300, -84}},
        {"right edge", 0, {906, 300}, {906, 300}},
        {"bottom edge", 1, {300, 602}, {300, 602}},
        {"left edge, turned to upright stays", 1, {-84, 300}, {-84, 300}},
        {"top left corner", 1, {-84, -128}, {-84, -84}},
    };
    for (const auto& k : cases) {
        auto board = Build(1, LowestDraw());
        ParkAll(*board);
        Piece& piece = *board->FindPiece(2, 2);
        if (k.quartersBefore) board->TurnPiece(piece, 90 * k.quartersBefore);
        board->MovePiece(piece, k.placed);
        board->TurnPiece(piece, 90);
        EXPECT_EQ(piece.Pos(), k.expected) << k.name;
        EXPECT_TRUE(WithinReachOfAFinger(piece)) << k.name;
    }
}

TEST_F(PuzzleBoardTest, TheScatterPutsEveryPieceWithinReachAtEveryLevelTurnedOrNot) {
    for (const auto& l : kLevels)
        for (const bool rotate : {false, true}) {
            // The far ends of the scatter's range, turned once by the highest draw, and many seeds.
            for (RandomInt random : {LowestDraw(), HighestDraw()}) {
                const auto board = Build(l.level, random, NumberedPicture(), rotate);
                for (const auto& piece : board->Pieces()) EXPECT_TRUE(WithinReachOfAFinger(*piece));
            }
            for (unsigned seed = 1; seed <= 60; ++seed) {
                const auto board = Build(l.level, SeededDraw(seed), NumberedPicture(), rotate);
                for (const auto& piece : board->Pieces())
                    EXPECT_TRUE(WithinReachOfAFinger(*piece)) << "level " << l.level << " seed " << seed;
            }
        }
}

TEST(PieceReach, TheSolidCoreIsThePieceWithoutItsJointBands) {
    EXPECT_EQ(SolidCore(QRect(100, 50, 188, 144)), QRect(120, 70, 148, 104));
    EXPECT_EQ(SolidCore(QRect(100, 50, 144, 188)), QRect(120, 70, 104, 148));
    EXPECT_TRUE(IsWithinReach(QRect(-128, -84, 188, 144)));
    EXPECT_FALSE(IsWithinReach(QRect(-129, -84, 188, 144)));
    EXPECT_FALSE(IsWithinReach(QRect(-128, -85, 188, 144)));
    EXPECT_EQ(WithinReach(QRect(3000, -3000, 62, 51)), QPoint(924, -20));
}

// What makes the core the part to keep on the board: no joint cuts into it,
// so every pixel of it shows the picture, at every level, turned or not.
TEST_F(PuzzleBoardTest, TheSolidCoreIsNeverSeeThrough) {
    for (const auto& l : kLevels) {
        const auto board = Build(l.level, SeededDraw(7), NumberedPicture(), true);
        for (const auto& piece : board->Pieces()) {
            const QImage& picture = piece->Picture();
            int seeThrough = 0;
            for (int y = 20; y < picture.height() - 20; ++y)
                for (int x = 20; x < picture.width() - 20; ++x) seeThrough += qAlpha(picture.pixel(x, y)) != 255;
            EXPECT_EQ(seeThrough, 0) << "level " << l.level << " piece in column " << piece->Column() << " row " << piece->Row();
        }
    }
}
