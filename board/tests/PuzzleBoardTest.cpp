// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The puzzle board after the cut: scattering, turning, rebuilding, a build
// that fails, stacking and snapping.
#include "board/PuzzleBoard.h"

#include "art/BuiltInStores.h"
#include "art/JointShapes.h"
#include "board/BitmapOps.h"
#include "board/BoardConstants.h"
#include "board/tests/PuzzleBoardFixture.h"
#include "common/TiloraError.h"

#include <gtest/gtest.h>

using namespace tilora;
using namespace tilora::testkit;

// A piece lands at 20 plus its draw: across 20 + 1..799 gives 21..819, down 20 + 1..519 gives
// 21..539. The two ends are pinned with draws that stay at the lowest or highest value, and seeded
// draws on all three levels then have to stay between them.
TEST_F(PuzzleBoardTest, ScatterStaysInItsRangeAndDrawsInOrder) {
    struct Case { RandomInt random; QPoint position; };
    const Case cases[] = {{LowestDraw(), {21, 21}}, {HighestDraw(), {819, 539}}};
    for (const auto& k : cases) {
        const auto board = Build(3, k.random);
        for (const auto& piece : board->Pieces()) EXPECT_EQ(piece->Pos(), k.position);
    }
    for (const auto& l : kLevels) {
        const auto board = Build(l.level, SeededDraw(3));
        // A QRect made from two points includes both corners, so 819 and 539 themselves still
        // count as inside.
        for (const auto& piece : board->Pieces())
            EXPECT_TRUE(QRect(QPoint(21, 21), QPoint(819, 539)).contains(piece->Pos())) << GridPlaceText(*piece);
    }

    // Per piece: Left, Top, then the side joint's variant, then the bottom joint's.
    std::vector<std::pair<int, int>> ranges;
    // The draw function records each range it is asked for, so the test sees the order of the
    // draws and not only their results. Saved puzzles aside, any added, dropped or swapped draw
    // would give every later piece other values for the same seed.
    Build(1, [&](int low, int high) { ranges.emplace_back(low, high); return low; });
    std::vector<std::pair<int, int>> expected;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            expected.insert(expected.end(), {{1, 799}, {1, 519}});
            // The first column has no side joint and the first row no upper one: "0,0" takes two
            // draws, "1,1" takes four. On the 5 x 5 grid that makes 50 + 20 + 20 = 90 ranges.
            if (c > 0) expected.emplace_back(1, 3);
            if (r > 0) expected.emplace_back(1, 3);
        }
    EXPECT_EQ(ranges, expected);
}

// Both boards get the lowest value for places and joints, so they differ in nothing but the turns,
// and each upright piece can serve as the model for its turned twin.
TEST_F(PuzzleBoardTest, TurningFollowsTheDrawOfEachPiece) {
    // Turn draws 0..9 in turn; every other draw at its lowest.
    int next = 0;
    // An upper bound of 9 marks a turn draw, because the other ranges end at 799, 519 or 3. The
    // counter is captured by reference, so it keeps counting however often the function itself is
    // copied or moved.
    auto turnDraws = [&](int low, int high) { return high == 9 ? next++ % 10 : low; };
    const auto upright = Build(1, LowestDraw());
    const auto turned = Build(1, turnDraws, NumberedPicture(), true);
    // Quarter turns by drawn value: 0, 4, 5 and 6 leave the piece upright, 1 and 9 give one
    // quarter, 2 and 8 two, 3 and 7 three.
    const int quarters[10] = {0, 1, 2, 3, 0, 0, 0, 3, 2, 1};
    int turnedCount = 0;
    for (int i = 0; i < 25; ++i) {
        const Piece& before = *upright->Pieces()[size_t(i)];
        const Piece& after = *turned->Pieces()[size_t(i)];
        QImage expected = before.Picture();
        for (int q = 0; q < quarters[i % 10]; ++q) expected = PlainQuarterTurn(90, expected);
        EXPECT_EQ(after.Picture(), expected) << GridPlaceText(after);
        // An odd number of quarters swaps width and height, an even number keeps 188 x 144.
        EXPECT_EQ(after.Picture().size(), quarters[i % 10] % 2 ? QSize(144, 188) : QSize(188, 144));
        EXPECT_EQ(after.Pos(), before.Pos());
        EXPECT_EQ(after.QuarterTurns(), quarters[i % 10]);
        turnedCount += quarters[i % 10] != 0;
    }
    // The 25 pieces draw 0..9 twice and then 0..4. Six of the ten values turn a piece, and so do
    // 1, 2 and 3 of the last five: 6 + 6 + 3 = 15.
    EXPECT_EQ(turnedCount, 15);
    for (const auto& piece : upright->Pieces()) EXPECT_EQ(piece->Picture().size(), QSize(188, 144));
}

TEST_F(PuzzleBoardTest, TurnPieceKeepsTheTopLeftCorner) {
    auto board = Build(1, LowestDraw());
    Piece& piece = *board->FindPiece(2, 3);
    board->MovePiece(piece, {100, 200});
    // These are copies, so they keep the upright pixels while the piece itself is turned below.
    const QImage start = piece.Picture();
    const QImage once = PlainQuarterTurn(90, start);
    struct Case { int angle; int quarters; };
    // Each angle is followed by the rest of the full circle, for example 90 and then 270, so the
    // quarter count has to wrap from 4 back to 0 and the pixels have to return without loss.
    for (const Case k : {Case{90, 1}, Case{180, 2}, Case{270, 3}}) {
        board->TurnPiece(piece, k.angle);
        EXPECT_EQ(piece.Pos(), QPoint(100, 200));
        EXPECT_EQ(piece.QuarterTurns(), k.quarters);
        board->TurnPiece(piece, 360 - k.angle);  // back to the start
        EXPECT_EQ(piece.Picture(), start) << k.angle;
        EXPECT_EQ(piece.QuarterTurns(), 0);
    }
    board->TurnPiece(piece, 90);
    EXPECT_EQ(piece.Picture(), once);
    EXPECT_EQ(piece.Rect(), QRect(100, 200, 144, 188));
}

// Before the first puzzle the board is empty: no piece anywhere, no picture.
TEST_F(PuzzleBoardTest, ABoardBeforeTheFirstPuzzleIsEmpty) {
    PuzzleBoard board(testkit::MainWindowArt(), SeededDraw(5));
    EXPECT_TRUE(board.Pieces().empty());
    EXPECT_TRUE(board.BoardPicture().isNull());
    EXPECT_TRUE(board.SourcePicture().isNull());
    EXPECT_EQ(board.FindPiece(0, 0), nullptr);
    EXPECT_EQ(board.PieceAt({100, 100}), nullptr);
    EXPECT_EQ(board.StepInCellOrder(nullptr, 1), nullptr);
}

TEST_F(PuzzleBoardTest, RebuildingReplacesThePiecesAndLevelOutOfRangeKeepsTheCellSize) {
    auto board = Build(1, LowestDraw());
    board->BuildPuzzle(NumberedPicture(), {3, false});
    EXPECT_EQ(board->Pieces().size(), 400u);
    // Level 7 does not exist, so the cells stay 42 x 31 from the build before and the grid again
    // has 20 x 20 pieces.
    board->BuildPuzzle(NumberedPicture(), {7, false});
    EXPECT_EQ(board->Pieces().size(), 400u);
    EXPECT_EQ(board->CellWidth(), 42);

    // Before any puzzle the cell size is that of level 2.
    PuzzleBoard fresh(testkit::MainWindowArt(), LowestDraw());
    EXPECT_EQ(fresh.CellWidth(), 84);
    EXPECT_EQ(fresh.CellHeight(), 62);
    // Level 0 is out of range too, so the starting cells of 84 x 62 are used: 840 / 84 by 620 / 62
    // gives 10 x 10 pieces.
    fresh.BuildPuzzle(NumberedPicture(), {0, false});
    EXPECT_EQ(fresh.Pieces().size(), 100u);
}

// Everything that can fail is prepared before the board changes: a build
// whose joint mask is missing leaves the pieces, their places and pictures,
// and the board picture exactly as they were.
TEST_F(PuzzleBoardTest, ABuildThatFailsLeavesThePuzzleAsItWas) {
    // A mask is renamed further down, so the test loads a store of its own and leaves the one from
    // MainWindowArt() unchanged for the other tests.
    Store store;
    LoadMainWindowArt(store);
    PuzzleBoard board(store, SeededDraw(3));
    const QImage picture = NumberedPicture();
    board.BuildPuzzle(picture, {1, true});
    // Moving one piece and raising another makes the places and the stacking differ from those of
    // a fresh cut, so pieces that were merely cut again would not pass as untouched.
    board.MovePiece(*board.FindPiece(2, 3), {300, 200});
    board.RaisePiece(*board.FindPiece(0, 0));
    struct Seen {
        std::string place;
        QPoint pos;
        QImage picture;
    };
    const auto seen = [&] {
        std::vector<Seen> pieces;
        for (const auto& piece : board.Pieces()) pieces.push_back({GridPlaceText(*piece), piece->Pos(), piece->Picture()});
        return pieces;
    };
    const std::vector<Seen> before = seen();

    StoreItem* mask = store.FindItem(art::JointMaskName('s', 'd', 2, 1));  // a medium puzzle's bottom joint
    ASSERT_NE(mask, nullptr);
    mask->SetName(QStringLiteral("gone.png"));
    // Picture size and level both differ from the first build, so a picture, cell size or grid
    // taken over too early would show in the checks below.
    EXPECT_THROW(board.BuildPuzzle(NumberedPicture(420, 310), {2, false}), TiloraError);

    const std::vector<Seen> after = seen();
    // The loop indexes both lists by the size of one, so a difference in length has to end the
    // test here.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].place, before[i].place);
        EXPECT_EQ(after[i].pos, before[i].pos) << before[i].place;
        EXPECT_EQ(after[i].picture, before[i].picture) << before[i].place;
    }
    EXPECT_EQ(board.SourcePicture(), picture);
    EXPECT_EQ(board.CellWidth(), 168);
    EXPECT_EQ(board.LastColumn(), 4);
    // A 10 x 10 grid would have a "4,4" as well, so finding a piece is not enough and its own
    // column and row are checked too.
    ASSERT_NE(board.FindPiece(4, 4), nullptr);
    EXPECT_EQ(board.FindPiece(4, 4)->Column(), 4);
    EXPECT_EQ(board.FindPiece(4, 4)->Row(), 4);
}

// The picture is kept as given; at the board's own scale the picture the
// pieces are cut from is its exact copy when it has the board's size, and
// its stretch to 840 x 620 otherwise.
TEST_F(PuzzleBoardTest, BoardPictureIsKeptAsGiven) {
    const QImage picture = NumberedPicture();
    auto board = Build(1, LowestDraw(), picture);
    EXPECT_EQ(board->SourcePicture(), picture);
    EXPECT_EQ(board->BoardPicture(), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QImage small = NumberedPicture(420, 310);
    auto stretched = Build(1, LowestDraw(), small);
    EXPECT_EQ(stretched->SourcePicture(), small);
    EXPECT_EQ(stretched->BoardPicture().size(), QSize(840, 620));
    EXPECT_EQ(stretched->BoardPicture().pixel(0, 0), small.pixel(0, 0));
    EXPECT_EQ(int(stretched->Pieces().size()), 25);
}

TEST_F(PuzzleBoardTest, RaiseAndPieceAtFollowTheStackingOrder) {
    auto board = Build(1, LowestDraw());  // all pieces at (21, 21), "4,4" on top
    // The references stay good while the stacking changes, because the list holds pointers:
    // raising reorders those and leaves the pieces where they are in memory.
    Piece& bottom = *board->FindPiece(0, 0);
    Piece& top = *board->FindPiece(4, 4);
    EXPECT_EQ(board->PieceAt({30, 30}), &top);
    EXPECT_EQ(board->PieceAt({20, 30}), nullptr);
    // Raising the piece that is already on top changes nothing and reports false.
    EXPECT_FALSE(board->RaisePiece(top));
    EXPECT_TRUE(board->RaisePiece(bottom));
    EXPECT_EQ(board->PieceAt({30, 30}), &bottom);
    EXPECT_EQ(board->Pieces().back().get(), &bottom);
    // Raising "0,0" moves each other piece down one place: "0,1", next in creation order, is now
    // at the bottom, and the former top piece goes from index 24 to 23.
    EXPECT_EQ(board->Pieces().front().get(), board->FindPiece(0, 1));
    EXPECT_EQ(board->Pieces()[23].get(), &top);
}

TEST(SnapDistance, IsNearIsStrictlyUnderTwenty) {
    EXPECT_TRUE(IsNear(0, 19));
    EXPECT_TRUE(IsNear(19, 0));
    EXPECT_FALSE(IsNear(0, 20));
    EXPECT_FALSE(IsNear(-20, 0));
}

// Level 1 (cells 168 x 124, pieces 188 x 144): neighbours join 168 apart
// across and 124 apart down.
TEST_F(PuzzleBoardTest, SnapToNeighboursTable) {
    struct Place { int c, r, x, y; };
    struct Case {
        const char* name;
        std::vector<Place> places;  // the dropped piece is the last one
        bool turnDropped;
        QPoint expected;
        bool joined;  // aligned with a neighbour, also one where it already lay
    };
    // A neighbour at (300, 300) puts the piece to its right at 468 across: 487 is 19 off and
    // snaps, 488 is 20 off and stays. Where two neighbours compete, the piece lies 5 from both
    // joins: 273 is between 100 + 168 = 268 and 446 - 168 = 278, and the right one wins. The
    // turned piece at 430 is 38 short of 468, yet its edge test gives 430 - 144 + 20 = 306, only 6
    // from 300.
    const Case cases[] = {
        {"right of neighbour, 19 off both ways", {{1, 1, 300, 300}, {2, 1, 487, 319}}, false, {468, 300}, true},
        {"right of neighbour, 19 off the other way", {{1, 1, 300, 300}, {2, 1, 449, 281}}, false, {468, 300}, true},
        {"20 across is too far", {{1, 1, 300, 300}, {2, 1, 488, 300}}, false, {488, 300}, false},
        {"20 down is too far", {{1, 1, 300, 300}, {2, 1, 468, 320}}, false, {468, 320}, false},
        {"below neighbour", {{1, 1, 300, 300}, {1, 2, 319, 443}}, false, {300, 424}, true},
        {"below neighbour, 20 off", {{1, 1, 300, 300}, {1, 2, 300, 444}}, false, {300, 444}, false},
        {"left of neighbour", {{1, 1, 300, 300}, {0, 1, 137, 305}}, false, {132, 300}, true},
        {"above neighbour", {{1, 1, 300, 300}, {1, 0, 295, 171}}, false, {300, 176}, true},
        {"right neighbour wins over left", {{0, 1, 100, 300}, {2, 1, 446, 303}, {1, 1, 273, 300}}, false, {278, 303}, true},
        {"lower neighbour wins over upper", {{1, 0, 300, 100}, {1, 2, 303, 358}, {1, 1, 300, 229}}, false, {303, 234}, true},
        {"last column to its left neighbour", {{3, 1, 300, 300}, {4, 1, 475, 293}}, false, {468, 300}, true},
        {"second to last column to the last", {{4, 1, 600, 300}, {3, 1, 435, 300}}, false, {432, 300}, true},
        {"already in place", {{1, 1, 300, 300}, {2, 1, 468, 300}}, false, {468, 300}, true},
        // Turned: 144 wide, so its left edge test uses Left - 144 + 20.
        {"turned piece uses its own width", {{1, 1, 300, 300}, {2, 1, 430, 305}}, true, {468, 300}, true},
    };
    for (const auto& k : cases) {
        auto board = Build(1, LowestDraw());
        // The lowest draw piles every piece on (21, 21). Parking them from 2000 on, beyond the
        // table's places, leaves the dropped piece only the neighbours its case names.
        for (int c = 0; c < 5; ++c)  // far apart: no piece near another
            for (int r = 0; r < 5; ++r) board->MovePiece(*board->FindPiece(c, r), {2000 + c * 400, 2000 + r * 400});
        for (const auto& p : k.places) board->MovePiece(*board->FindPiece(p.c, p.r), {p.x, p.y});
        Piece& dropped = *board->FindPiece(k.places.back().c, k.places.back().r);
        // Turning keeps the top left corner, so the place set above still holds for the turned
        // piece.
        if (k.turnDropped) board->TurnPiece(dropped, 90);
        EXPECT_EQ(board->SnapToNeighbours(dropped), k.joined) << k.name;
        EXPECT_EQ(dropped.Pos(), k.expected) << k.name;
    }
}
