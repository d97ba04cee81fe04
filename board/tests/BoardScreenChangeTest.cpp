// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board panel moving between a screen at 1x and one at 2x (the offscreen
// platform with the two screens of two-screens.json): the pieces are cut
// again at each screen's scale, and the child's puzzle stays as it was.
#include "board/tests/BoardPanelFixture.h"

#include "art/BuiltInStores.h"
#include "art/JointShapes.h"
#include "common/TiloraError.h"
#include "store/StoreItem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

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

// The pieces cannot be cut again on the new screen (a joint mask of the
// puzzle cannot be read there): nothing leaves the screen's signal, the
// pieces keep their pictures of the old scale and are shown with them, and
// the next screen change is followed again.
TEST(BoardScreenChangeFailureTest, PiecesThatCannotBeCutAgainKeepTheirPicturesAndTheGameGoesOn) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    Store store;
    LoadMainWindowArt(store);
    // Cut on the sharp screen, where the masks are drawn from their shapes:
    // the store's masks are first read on the plain screen.
    PuzzleBoard model(store, LowestDraw());
    model.SetScale(2);
    model.BuildPuzzle(NumberedPicture(), kEasy);
    BoardPanel panel(model);
    panel.move(screens[1]->geometry().topLeft() + QPoint(100, 100));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_EQ(model.Scale(), 2);
    QSignalSpy followed(&panel, &BoardPanel::deviceScaleChanged);
    const std::vector<Seen> before = SeenPieces(model);

    StoreItem* mask = store.FindItem(art::JointMaskName('l', 'd', 1, 1));  // an easy puzzle's bottom joint
    ASSERT_NE(mask, nullptr);
    const QString name = mask->Name();
    mask->SetName(QStringLiteral("gone.png"));
    panel.windowHandle()->setScreen(screens[0]);
    EXPECT_EQ(model.Scale(), 2);
    EXPECT_EQ(followed.count(), 0);
    const std::vector<Seen> kept = SeenPieces(model);
    ASSERT_EQ(kept.size(), before.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].piece, before[i].piece) << i;
        EXPECT_TRUE(kept[i].picture == before[i].picture) << i;
    }
    const Piece& top = *model.Pieces().back();
    const QImage screen = panel.grab().toImage();
    ASSERT_EQ(screen.size(), panel.size());
    // Every piece lies at the same place: the top one is painted at its size, the board right of it.
    EXPECT_NE(screen.pixel(top.Pos() + QPoint(top.Width() - 25, 50)), kBoard);
    EXPECT_EQ(screen.pixel(top.Pos() + QPoint(top.Width() + 5, 50)), kBoard);

    mask->SetName(name);
    panel.windowHandle()->setScreen(screens[1]);
    panel.windowHandle()->setScreen(screens[0]);
    EXPECT_EQ(model.Scale(), 1);
    EXPECT_EQ(followed.count(), 1);
    EXPECT_EQ(top.Picture().size(), before.back().picture.size() / 2);
}

}  // namespace
}  // namespace tilora::testkit
