// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board panel on a scaled screen (run with QT_SCALE_FACTOR=2, 1.5 and
// 0.78, the last as a window scaled down to fit a small screen):
// the pieces painted with the device pixels of the picture, and the mouse's
// drags, snaps and turns in logical pixels.
#include "board/tests/BoardPanelFixture.h"

#include <QScreen>
#include <QTest>

#include <algorithm>
#include <string>

namespace tilora::testkit {
namespace {

// A board on a scaled screen, cut from a picture with a pixel of its own for
// every device pixel of the board at that scale.
class BoardHighDpiTest : public BoardPanelTest {
protected:
    void SetUp() override {
        BoardPanelTest::SetUp();
        ratio = panel->devicePixelRatioF();
        ASSERT_NE(ratio, 1) << "run with QT_SCALE_FACTOR other than 1";
        // Qt paints a ratio below 1 as 1: the board cuts at the ratio painted.
        scale = std::max(qreal(1), ratio);
        ASSERT_EQ(Model().Scale(), scale);
        photo = NumberedPicture(qRound(840 * scale), qRound(620 * scale));
        Model().BuildPuzzle(photo, kEasy);
        panel->ShowNewPuzzle();
        ParkEveryPiece();
    }
    QImage Screen() { return panel->grab().toImage(); }
    std::string ScaleText() const { return "at scale " + std::to_string(ratio); }

    qreal ratio = 1;  // the window's device pixel ratio
    qreal scale = 1;  // the ratio painted
    QImage photo;
};

// The panel shows its pieces at its device scale, each device pixel of a
// piece's core the photo's own: not a logical pixel enlarged (and below 1,
// where Qt paints one device pixel a logical pixel, the photo's own pixels
// at 1x, not a smaller picture enlarged).
TEST_F(BoardHighDpiTest, PiecesArePaintedWithEveryDevicePixelOfThePicture) {
    const Piece& piece = Place(2, 2, {300, 200});
    const QImage screen = Screen();
    ASSERT_EQ(screen.size(), (QSizeF(panel->size()) * ratio).toSize());
    const QPoint at = (QPointF(300, 200) * scale).toPoint();
    const QPoint from = (QPointF(2 * 168 - 10, 2 * 124 - 10) * scale).toPoint();  // where the piece starts in the photo
    const int core = int(20 * scale) + 1;
    int wrong = 0, flatBlocks = 0;
    for (int y = core; y < piece.Picture().height() - core; ++y)
        for (int x = core; x < piece.Picture().width() - core; ++x) {
            const QRgb shown = screen.pixel(at + QPoint(x, y));
            wrong += shown != photo.pixel(from + QPoint(x, y));
            flatBlocks += shown == screen.pixel(at + QPoint(x + 1, y)) && shown == screen.pixel(at + QPoint(x, y + 1)) &&
                          shown == screen.pixel(at + QPoint(x + 1, y + 1));
        }
    EXPECT_EQ(wrong, 0) << ScaleText();
    EXPECT_EQ(flatBlocks, 0) << ScaleText();
}

// A drag moves a piece by the pointer's logical move, a release within 20
// logical pixels of its neighbour's joint snaps it there, and a right press
// turns it about its logical top-left corner.
TEST_F(BoardHighDpiTest, DragSnapAndTurnAreInLogicalPixels) {
    const Piece& left = Place(1, 1, {200, 150});
    const Piece& right = Place(2, 1, {600, 400});
    const QPoint grip = right.Pos() + QPoint(90, 70);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(-50, -30));
    QTest::mouseMove(window, grip + QPoint(-100, -60));
    EXPECT_EQ(right.Pos(), QPoint(500, 340)) << ScaleText();
    // Joined, it would lie at (200 + 168, 150): 19 short and 18 low is close enough.
    const QPoint nearJoin = grip + QPoint(200 + 168 - 19 - 600, 150 + 18 - 400);
    QTest::mouseMove(window, nearJoin);
    QTest::mouseRelease(window, Qt::LeftButton, {}, nearJoin);
    EXPECT_EQ(right.Pos(), QPoint(left.Left() + 168, left.Top())) << ScaleText();

    Place(3, 3, {400, 300});
    const Piece& turned = At(3, 3);
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(450, 350));
    EXPECT_EQ(turned.QuarterTurns(), 1);
    EXPECT_EQ(turned.Rect(), QRect(400, 300, 144, 188)) << ScaleText();
    EXPECT_EQ(turned.Picture().size(), (QSizeF(144, 188) * scale).toSize());
}

// A piece of the finest level (whose rows start between device pixels at
// 1.5) dragged in steps that fall between device pixels: what the screen
// holds afterwards, repainted only where the piece was and is, equals the
// whole panel painted anew. Every device pixel the piece was painted on was
// painted again; no strip of it stays behind.
TEST_F(BoardHighDpiTest, ADraggedPieceLeavesNothingBehind) {
    // Below 1, Qt 6.4 paints one device pixel a logical pixel, and the
    // repaints of parts of the board then miss what they repaint (the piece
    // stays where it was until the whole board is repainted), whatever the
    // board asks. The game shows a window too large for its screen shrunk
    // by a view of its own instead.
    if (ratio < 1) GTEST_SKIP() << "Qt repaints parts of a window beside them below 1, " << ScaleText();
    constexpr int kSettleMs = 10000;
    Model().BuildPuzzle(photo, {3, false});
    panel->ShowNewPuzzle();
    for (const auto& piece : Model().Pieces()) Model().MovePiece(*piece, {3000, 3000});
    const Piece& piece = Place(5, 3, {301, 203});
    const QPoint grip = piece.Pos() + QPoint(30, 25);
    // The offscreen screen's grab of a window holds its first device pixels,
    // as many as the window has logical pixels (Qt 6.4): the top-left part
    // of the board, where the piece goes.
    const auto screenHolds = [&] {
        const QImage screen = panel->screen()->grabWindow(panel->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return !screen.isNull() && screen == Screen().convertToFormat(QImage::Format_RGB32).copy(screen.rect());
    };
    ASSERT_TRUE(QTest::qWaitFor(screenHolds, kSettleMs)) << "the panel never showed its first paint " << ScaleText();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 9; ++step) {
        QTest::mouseMove(window, grip + QPoint(step * 7, step * 5));
        QTest::qWait(1);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(63, 45));
    EXPECT_EQ(piece.Pos(), QPoint(364, 248));
    EXPECT_TRUE(QTest::qWaitFor(screenHolds, kSettleMs)) << ScaleText();
}

}  // namespace
}  // namespace tilora::testkit
