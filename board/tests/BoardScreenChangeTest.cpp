// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board panel moving between a screen at 1x and one at 2x (the offscreen
// platform with the two screens of two-screens.json): the pieces are cut
// again at each screen's scale, and the child's puzzle stays as it was.
#include "board/tests/BoardPanelFixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace tilora::testkit {
namespace {

struct Seen {
    const Piece* piece;
    QRect rect;
    int turns;
    QImage picture;
};

std::vector<Seen> SeenPieces(const PuzzleBoard& board) {
    std::vector<Seen> pieces;
    for (const auto& p : board.Pieces()) pieces.push_back({p.get(), p->Rect(), p->QuarterTurns(), p->Picture()});
    return pieces;
}

using BoardScreenChangeTest = BoardPanelTest;

TEST_F(BoardScreenChangeTest, MovingToAScreenOfAnotherScaleCutsThePiecesAgainWhereTheyLie) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2);
    ASSERT_EQ(Model().Scale(), 1);
    Place(1, 1, {200, 150});
    const Piece& turned = Place(3, 2, {500, 300});
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(550, 350));
    Place(2, 1, {250, 180});  // over the first, on top
    const std::vector<Seen> before = SeenPieces(Model());

    window->setScreen(screens[1]);
    EXPECT_EQ(Model().Scale(), 2);
    std::vector<Seen> now = SeenPieces(Model());
    ASSERT_EQ(now.size(), before.size());
    for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].piece, before[i].piece) << "stacking, at " << i;
        EXPECT_EQ(now[i].rect, before[i].rect) << i;
        EXPECT_EQ(now[i].turns, before[i].turns) << i;
        EXPECT_EQ(now[i].picture.size(), before[i].picture.size() * 2) << i;
        EXPECT_EQ(now[i].picture.devicePixelRatio(), 2) << i;
    }
    EXPECT_EQ(turned.QuarterTurns(), 1);
    // On the sharp screen the panel paints the pieces' own device pixels.
    const QImage screen = panel->grab().toImage();
    ASSERT_EQ(screen.size(), panel->size() * 2);
    const QImage& top = Model().Pieces().back()->Picture();
    EXPECT_EQ(screen.pixel(QPoint(250, 180) * 2 + QPoint(61, 47)), top.pixel(61, 47));
    EXPECT_EQ(screen.pixel(QPoint(250, 180) * 2 + QPoint(62, 47)), top.pixel(62, 47));

    window->setScreen(screens[0]);
    EXPECT_EQ(Model().Scale(), 1);
    now = SeenPieces(Model());
    for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].piece, before[i].piece) << i;
        EXPECT_EQ(now[i].rect, before[i].rect) << i;
        EXPECT_TRUE(now[i].picture == before[i].picture) << "back at 1x, piece " << i << " as it was";
    }
}

}  // namespace
}  // namespace tilora::testkit
