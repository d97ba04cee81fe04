// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board at a device scale: pieces cut with every device pixel of the
// picture, joint edges drawn at that scale, every rule in logical pixels, and
// a new scale that keeps the puzzle as the child left it.
#include "board/BoardPanel.h"
#include "board/PuzzleBoard.h"

#include "board/tests/PuzzleBoardFixture.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <vector>

using namespace tilora;
using namespace tilora::testkit;

namespace {

std::string ScaleText(qreal scale) { return "scale " + std::to_string(scale); }

// The board's pieces at the scale, built from the picture with the draws.
std::unique_ptr<PuzzleBoard> BuildAt(qreal scale, int level, RandomInt random, const QImage& picture, bool rotate) {
    auto board = std::make_unique<PuzzleBoard>(testkit::MainWindowArt(), std::move(random));
    board->SetScale(scale);
    board->BuildPuzzle(picture, {level, rotate});
    return board;
}

// Where a piece's picture starts in the board picture, in device pixels.
QPoint DevicePlace(const PuzzleBoard& board, const Piece& piece, qreal scale) {
    return {qRound((piece.Column() * board.CellWidth() - kPieceInset) * scale),
            qRound((piece.Row() * board.CellHeight() - kPieceInset) * scale)};
}

}  // namespace

// At every scale Qt reports, each piece has its logical size and as many
// device pixels as that size needs, and its solid core shows the board
// picture pixel for pixel: a 1680 x 1240 photo keeps every pixel at 2x, with
// no 2 x 2 block of one colour where the photo has none.
TEST_F(PuzzleBoardTest, PiecesCarryEveryDevicePixelAtEveryScale) {
    struct Case { qreal scale; QSize device; };  // a medium piece's device size
    const Case cases[] = {{1, {104, 82}}, {1.25, {130, 103}}, {1.5, {156, 123}}, {1.75, {182, 144}},
                          {2, {208, 164}}, {3, {312, 246}}, {0.78, {81, 64}}};
    for (const Case& c : cases) {
        const QImage photo = NumberedPicture(qRound(840 * c.scale), qRound(620 * c.scale));
        const auto board = BuildAt(c.scale, 2, SeededDraw(5), photo, false);
        ASSERT_EQ(board->BoardPicture(), photo.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << ScaleText(c.scale);  // the photo is already the board's size
        EXPECT_EQ(board->BoardPicture().devicePixelRatio(), c.scale);
        int wrong = 0, flatBlocks = 0;
        for (const auto& piece : board->Pieces()) {
            const QImage& picture = piece->Picture();
            ASSERT_EQ(picture.size(), c.device) << ScaleText(c.scale);
            EXPECT_EQ(picture.devicePixelRatio(), c.scale);
            EXPECT_EQ(piece->Rect().size(), QSize(104, 82));
            const QPoint from = DevicePlace(*board, *piece, c.scale);
            const int core = qRound(20 * c.scale) + 1;
            for (int y = core; y < picture.height() - core; ++y)
                for (int x = core; x < picture.width() - core; ++x) {
                    wrong += picture.pixel(x, y) != photo.pixel(from + QPoint(x, y));
                    flatBlocks += picture.pixel(x, y) == picture.pixel(x + 1, y) &&
                                  picture.pixel(x, y) == picture.pixel(x, y + 1) &&
                                  picture.pixel(x, y) == picture.pixel(x + 1, y + 1);
                }
        }
        EXPECT_EQ(wrong, 0) << ScaleText(c.scale);
        EXPECT_EQ(flatBlocks, 0) << ScaleText(c.scale);
    }
}

// At every scale, the pieces painted at their grid places give back the
// whole board picture: no board shows through between them, and the joints'
// edges drawn at the scale are smooth (pixels partly taken away) on the tab
// and whole on its neighbour, so joined pieces leave no seam. Scales whose
// pieces start at half device pixels (1.25, 1.5 on the finest level, 1.75)
// round the starts of neighbours apart; their masks must still meet. At 1x
// the artwork's own masks cut, whose edges are hard.
TEST_F(PuzzleBoardTest, AssembledPiecesAtEveryScaleShowTheBoardPictureWithoutSeams) {
    struct Case { qreal scale; bool smoothEdges; };
    const Case cases[] = {{1, false}, {1.25, true}, {1.5, true}, {1.75, true}, {2, true}, {3, true}};
    for (const auto& [scale, smoothEdges] : cases)
        for (const auto& l : kLevels) {
            const auto board = BuildAt(scale, l.level, SeededDraw(9), NumberedPicture(), false);
            const QImage& boardPicture = board->BoardPicture();
            QImage canvas(boardPicture.size(), QImage::Format_RGB32);
            canvas.fill(kBoardColour);
            QPainter painter(&canvas);
            int partial = 0;
            for (const auto& piece : board->Pieces()) {
                QImage picture = piece->Picture();
                picture.setDevicePixelRatio(1);
                painter.drawImage(DevicePlace(*board, *piece, scale), picture);
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x) partial += qAlpha(picture.pixel(x, y)) % 255 != 0;
            }
            painter.end();
            int wrong = 0, boardShows = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    const QRgb got = canvas.pixel(x, y), want = boardPicture.pixel(x, y);
                    boardShows += got == kBoardColour && want != kBoardColour;
                    const int off = std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                              std::abs(qBlue(got) - qBlue(want))});
                    if (off > 1 && ++wrong <= 3)
                        ADD_FAILURE() << ScaleText(scale) << " level " << l.level << " at " << x << "," << y;
                }
            EXPECT_EQ(boardShows, 0) << ScaleText(scale) << " level " << l.level;
            EXPECT_EQ(wrong, 0) << ScaleText(scale) << " level " << l.level;
            EXPECT_EQ(partial > 0, smoothEdges) << "smooth edges at " << ScaleText(scale);
        }
}

// A puzzle the child solved anywhere on the panel, painted at the device
// scale as the screen paints it (Qt's grab does the same at the screen's
// ratio): the board picture pixel for pixel, no board red between joined
// pieces and no seam, also where the pieces' places fall between device
// pixels.
TEST_F(PuzzleBoardTest, ASolvedPuzzleOnThePanelShowsTheBoardPictureAtEveryScale) {
    constexpr QPoint kSolvedAt(61, 23);  // the picture's top-left corner on the board
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
        for (const auto& l : kLevels) {
            const auto board = BuildAt(scale, l.level, SeededDraw(4), NumberedPicture(), false);
            for (const auto& piece : board->Pieces())
                board->MovePiece(*piece, kSolvedAt + QPoint(piece->Column() * l.cellWidth - kPieceInset,
                                                            piece->Row() * l.cellHeight - kPieceInset));
            BoardPanel panel(*board);
            QImage shown(QSize(qRound(966 * scale), qRound(662 * scale)), QImage::Format_RGB32);
            shown.setDevicePixelRatio(scale);
            panel.render(&shown);
            const QImage& picture = board->BoardPicture();
            const QPoint at(qRound(kSolvedAt.x() * scale), qRound(kSolvedAt.y() * scale));
            int boardShows = 0, wrong = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb got = shown.pixel(at + QPoint(x, y)), want = picture.pixel(x, y);
                    boardShows += got == kBoardColour && want != kBoardColour;
                    wrong += std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                       std::abs(qBlue(got) - qBlue(want))}) > 1;
                }
            EXPECT_EQ(boardShows, 0) << ScaleText(scale) << " level " << l.level;
            EXPECT_EQ(wrong, 0) << ScaleText(scale) << " level " << l.level;
        }
}

// Places, snaps, turns and reach are the same at every scale, in logical
// pixels: the same draws and the same moves give the same board.
TEST_F(PuzzleBoardTest, EveryRuleIsInLogicalPixelsAtEveryScale) {
    const auto play = [](PuzzleBoard& board) {
        std::vector<QRect> seen;
        Piece& a = *board.FindPiece(1, 1);
        Piece& b = *board.FindPiece(2, 1);
        board.MovePiece(a, {300, 200});
        board.MovePiece(b, {300 + 84 + 19, 200 + 18});  // 19 right and 18 low of its joined place
        seen.push_back(QRect(board.SnapToNeighbours(b) ? 1 : 0, 0, 0, 0));
        seen.push_back(b.Rect());
        board.TurnPiece(a, 90);
        seen.push_back(a.Rect());
        board.MovePiece(a, {-500, 900});
        board.SnapToNeighbours(a);
        seen.push_back(a.Rect());
        for (const auto& piece : board.Pieces()) seen.push_back(piece->Rect());
        return seen;
    };
    auto unit = BuildAt(1, 2, SeededDraw(3), NumberedPicture(), true);
    const std::vector<QRect> expected = play(*unit);
    EXPECT_EQ(expected[0], QRect(1, 0, 0, 0));  // the snap joined
    EXPECT_EQ(expected[1].topLeft(), QPoint(300 + 84, 200));
    for (const qreal scale : {1.25, 1.5, 2.0, 3.0, 0.78}) {
        auto board = BuildAt(scale, 2, SeededDraw(3), NumberedPicture(), true);
        EXPECT_EQ(play(*board), expected) << ScaleText(scale);
    }
}

// A new scale cuts every piece again and keeps where it lies, how it is
// turned and the stacking: back at the first scale every picture is bit for
// bit the one it had.
TEST_F(PuzzleBoardTest, ANewScaleKeepsEveryPiecesPlaceTurnAndStacking) {
    auto board = BuildAt(1, 3, SeededDraw(8), NumberedPicture(), true);
    board->MovePiece(*board->FindPiece(4, 5), {500, 300});
    board->RaisePiece(*board->FindPiece(0, 0));
    board->TurnPiece(*board->FindPiece(7, 7), 90);
    struct Seen { const Piece* piece; QRect rect; int turns; QImage picture; };
    const auto seen = [&] {
        std::vector<Seen> pieces;
        for (const auto& p : board->Pieces()) pieces.push_back({p.get(), p->Rect(), p->QuarterTurns(), p->Picture()});
        return pieces;
    };
    const std::vector<Seen> before = seen();
    for (const qreal scale : {2.0, 1.5, 0.78, 1.0}) {
        board->SetScale(scale);
        EXPECT_EQ(board->Scale(), scale);
        const std::vector<Seen> now = seen();
        ASSERT_EQ(now.size(), before.size());
        int moved = 0, sized = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            moved += now[i].piece != before[i].piece || now[i].rect != before[i].rect || now[i].turns != before[i].turns;
            const QSize device = (QSizeF(before[i].rect.size()) * scale).toSize();
            sized += std::abs(now[i].picture.width() - device.width()) > 1 ||
                     std::abs(now[i].picture.height() - device.height()) > 1 || now[i].picture.devicePixelRatio() != scale;
        }
        EXPECT_EQ(moved, 0) << ScaleText(scale);
        EXPECT_EQ(sized, 0) << ScaleText(scale);
    }
    const std::vector<Seen> back = seen();
    for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(back[i].picture == before[i].picture) << i;
}
