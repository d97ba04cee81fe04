// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board panel on a scaled screen (run with QT_SCALE_FACTOR=2, 1.5 and
// 0.78, the last as a window scaled down to fit a small screen):
// the pieces painted with the device pixels of the picture, and the mouse's
// drags, snaps and turns in logical pixels.
#include "board/tests/BoardPanelFixture.h"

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

}  // namespace
}  // namespace tilora::testkit
