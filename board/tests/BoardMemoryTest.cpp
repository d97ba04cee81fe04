// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Memory that runs out while a picture is cut into pieces: the child's
// puzzle stays whole and playable, and the error says so in Polish.
#include "board/tests/BoardPanelFixture.h"
#include "board/tests/FailingAllocations.h"
#include "board/tests/PuzzleBoardFixture.h"
#include "common/TiloraError.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace tilora::testkit {
namespace {

const QString kOutOfMemoryText = QStringLiteral("Za mało pamięci, aby pociąć obrazek na puzzle.");

// The pictures of single level-1 pieces, 188 x 144 pixels at 4 bytes (108,288
// bytes) at 1x and 433,152 bytes at 2x, fail; the board picture, 840 x 620
// at 3 or 4 bytes a pixel and more at 2x, is still had: the cut itself fails.
constexpr size_t kPiecesFrom = 64 * 1024;
constexpr size_t kPiecesBelow = 1024 * 1024;
// The board picture at 1x, 840 x 620 at 3 bytes a pixel (1,562,400 bytes),
// fails: the stretch of a picture of another size fails.
constexpr size_t kStretchFrom = 1024 * 1024;
constexpr size_t kStretchBelow = 2 * 1024 * 1024;

struct SeenPiece {
    std::string place;
    QRect rect;
    int turns;
    QImage picture;
};

std::vector<SeenPiece> SeenPieces(const PuzzleBoard& board) {
    std::vector<SeenPiece> pieces;
    for (const auto& p : board.Pieces()) pieces.push_back({GridPlaceText(*p), p->Rect(), p->QuarterTurns(), p->Picture()});
    return pieces;
}

QString ErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const TiloraError& error) {
        return error.Text();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("<no error>");
}

class BoardMemoryTest : public PuzzleBoardTest {
protected:
    void SetUp() override {
        if (!FailingAllocations::Possible()) GTEST_SKIP() << "the sanitizer's malloc cannot be replaced";
    }
};

TEST_F(BoardMemoryTest, ACutShortOfMemoryLeavesThePuzzleWholeAndPlayable) {
    struct Case {
        const char* what;
        std::function<void(PuzzleBoard&)> cut;
        size_t refusedFrom, refusedBelow;
    };
    const Case cases[] = {
        {"a new picture", [](PuzzleBoard& b) { b.BuildPuzzle(NumberedPicture().mirrored(), {1, true}); },
         kPiecesFrom, kPiecesBelow},
        {"the same picture cut again", [](PuzzleBoard& b) { b.BuildPuzzle(QImage(b.SourcePicture()), {1, false}); },
         kPiecesFrom, kPiecesBelow},
        {"a screen of another scale", [](PuzzleBoard& b) { b.SetScale(2); }, kPiecesFrom, kPiecesBelow},
        {"a small picture stretched to the board", [](PuzzleBoard& b) { b.BuildPuzzle(NumberedPicture(100, 100), {1, true}); },
         kStretchFrom, kStretchBelow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = Build(1, SeededDraw(3), NumberedPicture(), true);
        board->SetScale(2);  // the masks at 2x are drawn once and kept, before memory runs short
        board->SetScale(1);
        board->MovePiece(*board->FindPiece(2, 3), {300, 200});
        board->RaisePiece(*board->FindPiece(0, 0));
        const std::vector<SeenPiece> before = SeenPieces(*board);
        const QImage boardPicture = board->BoardPicture();
        const QImage source = board->SourcePicture();

        {
            FailingAllocations failing(c.refusedFrom, c.refusedBelow);
            EXPECT_EQ(ErrorText([&] { c.cut(*board); }), kOutOfMemoryText);
        }
        const std::vector<SeenPiece> after = SeenPieces(*board);
        ASSERT_EQ(after.size(), 25u);
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].place, before[i].place) << i;
            EXPECT_EQ(after[i].rect, before[i].rect) << before[i].place;
            EXPECT_EQ(after[i].turns, before[i].turns) << before[i].place;
            EXPECT_TRUE(after[i].picture == before[i].picture) << before[i].place;
        }
        EXPECT_EQ(board->Scale(), 1);
        EXPECT_TRUE(board->BoardPicture() == boardPicture);
        EXPECT_TRUE(board->SourcePicture() == source);
        EXPECT_EQ(board->CellWidth(), 168);
        EXPECT_EQ(board->FindPiece(4, 4)->Column(), 4);

        // Still played as before: a turn, and the same cut once memory is back.
        Piece& piece = *board->FindPiece(1, 1);
        const QSize size = piece.Picture().size();
        board->TurnPiece(piece, 90);
        EXPECT_EQ(piece.Picture().size(), size.transposed());
        EXPECT_EQ(piece.Picture().devicePixelRatio(), 1);
        EXPECT_EQ(ErrorText([&] { c.cut(*board); }), QStringLiteral("<no error>"));
    }
}

// The scale the pieces are cut at stays the board's: a piece turned after a
// failed change of scale keeps the size of its picture's own pixels.
TEST_F(BoardMemoryTest, APieceTurnedAfterAFailedChangeOfScaleKeepsItsSize) {
    auto board = Build(1, LowestDraw());
    board->SetScale(2);
    board->SetScale(1);
    {
        FailingAllocations failing(kPiecesFrom, kPiecesBelow);
        EXPECT_EQ(ErrorText([&] { board->SetScale(2); }), kOutOfMemoryText);
    }
    Piece& piece = *board->FindPiece(2, 2);
    board->TurnPiece(piece, 90);
    EXPECT_EQ(piece.Picture().size(), QSize(144, 188));
    EXPECT_EQ(piece.Picture().deviceIndependentSize(), QSizeF(144, 188));
    EXPECT_EQ(piece.Rect().size(), QSize(144, 188));
}

// The level-1 joint masks drawn at 2x, 40 x 288 and 376 x 40 pixels at 4
// bytes (46,080 and 60,160 bytes), cannot be had: the change of scale fails,
// and no mask that would cut nothing is kept for the next try.
TEST_F(BoardMemoryTest, AJointMaskThatCannotBeDrawnIsNeverKept) {
    auto board = Build(1, LowestDraw());
    {
        FailingAllocations failing(40 * 1024, 64 * 1024);
        EXPECT_EQ(ErrorText([&] { board->SetScale(2); }), kOutOfMemoryText);
    }
    EXPECT_EQ(board->Scale(), 1);
    board->SetScale(2);
    auto straight = Build(1, LowestDraw());
    straight->SetScale(2);
    ASSERT_EQ(board->Pieces().size(), straight->Pieces().size());
    for (size_t i = 0; i < board->Pieces().size(); ++i)
        EXPECT_TRUE(board->Pieces()[i]->Picture() == straight->Pieces()[i]->Picture()) << GridPlaceText(*board->Pieces()[i]);
}

// The keyboard carries a piece while a new puzzle fails: the piece it
// carries is still the board's, and the arrows carry it on.
class BoardMemoryKeyboardTest : public BoardKeyboardTest {
protected:
    void SetUp() override {
        if (!FailingAllocations::Possible()) GTEST_SKIP() << "the sanitizer's malloc cannot be replaced";
        BoardKeyboardTest::SetUp();
    }
};

TEST_F(BoardMemoryKeyboardTest, APieceLiftedWhileANewPuzzleFailsIsCarriedOn) {
    Piece& carried = Place(2, 1, {470, 320});
    Key(Qt::Key_Space);
    ASSERT_EQ(panel->CarriedPiece(), &carried);
    {
        FailingAllocations failing(kPiecesFrom, kPiecesBelow);
        EXPECT_EQ(ErrorText([&] { Model().BuildPuzzle(NumberedPicture().mirrored(), kEasy); }), kOutOfMemoryText);
    }
    Key(Qt::Key_Right);
    EXPECT_EQ(panel->CarriedPiece(), &carried);
    EXPECT_EQ(carried.Pos(), QPoint(480, 320));
    EXPECT_EQ(Model().Pieces().back().get(), &carried);
}

}  // namespace
}  // namespace tilora::testkit
