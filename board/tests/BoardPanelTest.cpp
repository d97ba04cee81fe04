// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BoardPanel.h"

#include "board/BoardConstants.h"
#include "board/tests/BoardPanelFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace tilora;
using namespace tilora::testkit;

// The pieces a drag held are gone with the old puzzle: the drag ends, so
// that no later move or release reaches them, and nothing old stays painted.
TEST_F(BoardPanelTest, ANewPuzzleEndsTheDragAndIsPaintedWhole) {
    Place(2, 2, {400, 300});
    QTest::mousePress(window, Qt::LeftButton, {}, {410, 310});
    QTest::mouseMove(window, {420, 320});

    Model().BuildPuzzle(NumberedPicture(), kEasy);
    ParkEveryPiece();
    Piece& fresh = At(2, 2);
    Model().MovePiece(fresh, {100, 100});
    panel->ShowNewPuzzle();

    QTest::mouseMove(window, {500, 400});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {500, 400});
    EXPECT_EQ(fresh.Pos(), QPoint(100, 100));
    const QImage screen = panel->grab().toImage();
    EXPECT_EQ(screen.pixel(430, 330), kBoard);  // where the old piece was
    EXPECT_EQ(screen.pixel(150, 140), NumberedColour(2 * 168 - 10 + 50, 2 * 124 - 10 + 40));
}

TEST_F(BoardPanelTest, PaintsPiecesBottomFirstAndLeavesKeyedPixelsSeeThrough) {
    const Piece& lower = Place(1, 1, {300, 300});
    Place(2, 2, {400, 380});
    // A cut-away pixel of the lower piece's left joint.
    QPoint keyed(-1, -1);
    for (int y = 0; y < lower.Height() && keyed.x() < 0; ++y)
        if (qAlpha(lower.Picture().pixel(5, y)) == 0) keyed = {5, y};
    ASSERT_GE(keyed.y(), 0);

    const QImage screen = panel->grab().toImage();
    EXPECT_EQ(screen.pixel(QPoint(300, 300) + keyed), kBoard);
    EXPECT_EQ(screen.pixel(350, 340), NumberedColour(168 - 10 + 50, 124 - 10 + 40));  // lower piece alone
    EXPECT_EQ(screen.pixel(420, 400), NumberedColour(2 * 168 - 10 + 20, 2 * 124 - 10 + 20));  // upper piece wins
    EXPECT_EQ(screen.pixel(200, 200), kBoard);
}

TEST_F(BoardPanelTest, RightPressTurnsAndRaisesWithoutDragging) {
    Piece& under = Place(0, 0, {300, 300});
    Piece& over = Place(1, 0, {350, 320});
    QTest::mousePress(window, Qt::RightButton, {}, {310, 310});
    EXPECT_EQ(Model().Pieces().back().get(), &under);
    EXPECT_EQ(under.Rect(), QRect(300, 300, 144, 188));
    QTest::mouseMove(window, {500, 500});
    EXPECT_EQ(under.Pos(), QPoint(300, 300));
    QTest::mouseRelease(window, Qt::RightButton, {}, {500, 500});
    EXPECT_EQ(Model().PieceAt({360, 330}), &under);
    EXPECT_EQ(over.Rect(), QRect(350, 320, 188, 144));
    EXPECT_EQ(ScreenPixel({360, 330}), under.Picture().pixel(60, 30));
}

TEST_F(BoardPanelTest, LeftDragKeepsThePressPointUnderThePointerAndSnapsOnRelease) {
    Place(1, 1, {300, 300});
    Piece& dragged = Place(2, 1, {600, 400});
    Place(3, 3, {500, 500});  // lies above the dragged piece
    QTest::mousePress(window, Qt::LeftButton, {}, {610, 410});
    EXPECT_EQ(Model().Pieces().back().get(), &dragged);
    QTest::mouseMove(window, {550, 350});
    EXPECT_EQ(dragged.Pos(), QPoint(540, 340));
    QTest::mouseMove(window, {1200, 900});  // beyond the board: the piece still follows
    EXPECT_EQ(dragged.Pos(), QPoint(1190, 890));
    QTest::mouseMove(window, {483, 315});
    EXPECT_EQ(dragged.Pos(), QPoint(473, 305));
    QTest::mouseRelease(window, Qt::LeftButton, {}, {483, 315});
    EXPECT_EQ(dragged.Pos(), QPoint(468, 300));
    QTest::mouseMove(window, {700, 600});  // no button held: nothing moves
    EXPECT_EQ(dragged.Pos(), QPoint(468, 300));
}

// On a touch screen a finger drags a piece as the left mouse button does:
// the board takes no touch events, so Qt turns the finger into a mouse.
TEST_F(BoardPanelTest, FingerDragMovesAndSnapsAPieceAsTheMouseDoes) {
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    Place(1, 1, {300, 300});
    Piece& dragged = Place(2, 1, {600, 400});
    Place(3, 3, {500, 500});
    QTest::touchEvent(window, touchScreen.get()).press(0, {610, 410}, window);
    EXPECT_EQ(Model().Pieces().back().get(), &dragged);
    QTest::touchEvent(window, touchScreen.get()).move(0, {550, 350}, window);
    EXPECT_EQ(dragged.Pos(), QPoint(540, 340));
    QTest::touchEvent(window, touchScreen.get()).move(0, {483, 315}, window);
    EXPECT_EQ(dragged.Pos(), QPoint(473, 305));
    QTest::touchEvent(window, touchScreen.get()).release(0, {483, 315}, window);
    EXPECT_EQ(dragged.Pos(), QPoint(468, 300));
    EXPECT_EQ(ScreenPixel({480, 320}), dragged.Picture().pixel(12, 20));
}

// A finger has no right button: held still on a piece it turns the piece and
// ends the drag; a finger that moves first only drags, and a mouse button
// held still never turns.
TEST_F(BoardPanelTest, FingerHeldStillTurnsThePieceOnlyWhenItDoesNotMove) {
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    const int longPressWait = kLongPressMs + 200;

    Piece& held = Place(1, 1, {300, 300});
    QTest::touchEvent(window, touchScreen.get()).press(0, {310, 310}, window);
    QTest::qWait(longPressWait);
    EXPECT_EQ(held.Rect(), QRect(300, 300, 144, 188));
    QTest::touchEvent(window, touchScreen.get()).move(0, {400, 400}, window);
    EXPECT_EQ(held.Pos(), QPoint(300, 300));
    QTest::touchEvent(window, touchScreen.get()).release(0, {400, 400}, window);
    EXPECT_EQ(held.Rect(), QRect(300, 300, 144, 188));

    Piece& dragged = Place(2, 2, {600, 300});
    QTest::touchEvent(window, touchScreen.get()).press(0, {610, 310}, window);
    QTest::touchEvent(window, touchScreen.get()).move(0, {640, 330}, window);
    QTest::qWait(longPressWait);
    QTest::touchEvent(window, touchScreen.get()).release(0, {640, 330}, window);
    EXPECT_EQ(dragged.Rect(), QRect(630, 320, 188, 144));

    Piece& clicked = Place(3, 3, {300, 500});
    QTest::mousePress(window, Qt::LeftButton, {}, {310, 510});
    QTest::qWait(longPressWait);
    QTest::mouseRelease(window, Qt::LeftButton, {}, {310, 510});
    EXPECT_EQ(clicked.Rect(), QRect(300, 500, 188, 144));
}

// The pressed piece keeps the mouse for a middle drag too; otherwise the piece
// under the pointer would jump to it.
TEST_F(BoardPanelTest, MiddleDragMovesThePressedPieceOnly) {
    Piece& dragged = Place(0, 0, {100, 100});
    Piece& other = Place(4, 4, {400, 100});
    QTest::mousePress(window, Qt::MiddleButton, {}, {110, 110});
    QTest::mouseMove(window, {410, 110});
    QTest::mouseMove(window, {420, 130});
    EXPECT_EQ(dragged.Pos(), QPoint(410, 120));
    EXPECT_EQ(other.Pos(), QPoint(400, 100));
    QTest::mouseRelease(window, Qt::MiddleButton, {}, {420, 130});
    EXPECT_EQ(other.Pos(), QPoint(400, 100));
    EXPECT_EQ(Model().Pieces().back().get(), &dragged);
}

TEST_F(BoardPanelTest, RightPressDuringALeftDragTurnsTheDraggedPieceAndEndsTheDrag) {
    Piece& dragged = Place(2, 2, {600, 400});
    QTest::mousePress(window, Qt::LeftButton, {}, {610, 410});
    QTest::mouseMove(window, {620, 420});
    QTest::mousePress(window, Qt::RightButton, {}, {620, 420});
    EXPECT_EQ(dragged.Rect(), QRect(610, 410, 144, 188));
    QTest::mouseRelease(window, Qt::RightButton, {}, {620, 420});
    QTest::mouseMove(window, {700, 500});
    EXPECT_EQ(dragged.Pos(), QPoint(610, 410));
    QTest::mouseRelease(window, Qt::LeftButton, {}, {700, 500});
    EXPECT_EQ(dragged.Pos(), QPoint(610, 410));
}

TEST_F(BoardPanelTest, ChildWidgetsLieAbovePiecesAndKeepTheirPresses) {
    Piece& hidden = Place(0, 0, {50, 50});
    auto* settings = new QWidget(panel.get());
    settings->setGeometry(0, 0, 300, 300);
    settings->setAutoFillBackground(true);
    settings->setPalette(QPalette(Qt::white));
    settings->show();
    QTest::mousePress(window, Qt::LeftButton, {}, {60, 60});
    QTest::mouseMove(window, {400, 400});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {400, 400});
    QTest::mousePress(window, Qt::RightButton, {}, {60, 60});
    QTest::mouseRelease(window, Qt::RightButton, {}, {60, 60});
    EXPECT_EQ(hidden.Rect(), QRect(50, 50, 188, 144));
    EXPECT_EQ(ScreenPixel({100, 100}), qRgb(255, 255, 255));
}

namespace {

// A piece lies 5 pixels off its right place beside its left neighbour, below
// another piece: a snap or a raise of it would show.
struct NearlyJoined {
    QPoint left{300, 300};
    QPoint right{473, 305};  // snapped it would lie at (468, 300)
    QPoint onRight{600, 400};
    QPoint bareBoard{100, 600};
};

struct IdleGesture {
    const char* name;
    Qt::MouseButton button;
    QPoint press;
    QPoint release;
};

}  // namespace

// Only a press on a piece starts anything, and only the left, middle and
// right buttons do: a press on bare board released over a piece, or a side
// button on a piece, neither moves, raises nor snaps it.
TEST_F(BoardPanelTest, PressesOnBareBoardAndSideButtonsLeaveThePiecesAlone) {
    const NearlyJoined at;
    const IdleGesture gestures[] = {
        {"left press on bare board", Qt::LeftButton, at.bareBoard, at.onRight},
        {"middle press on bare board", Qt::MiddleButton, at.bareBoard, at.onRight},
        {"right press on bare board", Qt::RightButton, at.bareBoard, at.onRight},
        {"back button on a piece", Qt::BackButton, at.onRight, at.onRight + QPoint(40, 20)},
        {"forward button on a piece", Qt::ForwardButton, at.onRight, at.onRight + QPoint(40, 20)},
    };
    for (const IdleGesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        Piece& right = Place(2, 1, at.right);
        Piece& left = Place(1, 1, at.left);
        QTest::mousePress(window, gesture.button, {}, gesture.press);
        QTest::mouseMove(window, gesture.release);
        QTest::mouseRelease(window, gesture.button, {}, gesture.release);
        EXPECT_EQ(right.Rect(), QRect(at.right, QSize(188, 144)));
        EXPECT_EQ(left.Rect(), QRect(at.left, QSize(188, 144)));
        EXPECT_EQ(Model().Pieces().back().get(), &left);
    }
}

namespace {

struct CutOffDrag {
    const char* name;
    bool byFinger;
    // Whatever keeps the drag's release from the board.
    std::function<void(BoardPanel&, QWindow&, QPointingDevice&)> cutOff;
};

}  // namespace

// A drag whose release never arrives ends where the piece was last drawn,
// without a snap: later moves leave it there, and the next press drags the
// piece it lands on, not the one left behind.
TEST_F(BoardPanelTest, ADragWhoseReleaseNeverComesEndsWhereThePieceWasDrawn) {
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    const QPoint lastSeen(650, 450);
    const CutOffDrag cases[] = {
        {"the window loses focus", false,
         [](BoardPanel& panel, QWindow&, QPointingDevice&) {
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             EXPECT_FALSE(panel.isActiveWindow());
         }},
        {"the window is minimised", false,
         [](BoardPanel& panel, QWindow&, QPointingDevice&) {
             panel.showMinimized();
             panel.showNormal();
         }},
        {"the window is hidden", false,
         [](BoardPanel& panel, QWindow&, QPointingDevice&) {
             panel.hide();
             panel.show();
         }},
        // The button went up while another window held the pointer: the
        // next events report it up.
        {"the release went to another window", false,
         [](BoardPanel&, QWindow&, QPointingDevice&) { QTestPrivate::qtestMouseButtons = Qt::NoButton; }},
        // Qt tells the window that the touch is cancelled, then lifts the
        // finger's mouse where it was last seen.
        {"the touch is cancelled", true,
         [lastSeen](BoardPanel&, QWindow& window, QPointingDevice& device) {
             QTouchEvent cancel(QEvent::TouchCancel, &device);
             QCoreApplication::sendEvent(&window, &cancel);
             QTest::touchEvent(&window, &device).release(0, lastSeen, &window);
         }},
    };
    for (const CutOffDrag& drag : cases) {
        SCOPED_TRACE(drag.name);
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Dragged to (640, 440), 5 pixels off its place beside its left neighbour.
        Place(1, 1, {467, 436});
        Piece& dragged = Place(2, 1, {600, 400});
        Piece& next = Place(4, 4, {100, 100});
        if (drag.byFinger) {
            QTest::touchEvent(window, touchScreen.get()).press(0, {610, 410}, window);
            QTest::touchEvent(window, touchScreen.get()).move(0, lastSeen, window);
        } else {
            QTest::mousePress(window, Qt::LeftButton, {}, {610, 410});
            QTest::mouseMove(window, lastSeen);
        }
        ASSERT_EQ(dragged.Pos(), QPoint(640, 440));
        drag.cutOff(*panel, *window, *touchScreen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::mouseMove(window, {700, 500});
        EXPECT_EQ(dragged.Pos(), QPoint(640, 440));

        QTest::mousePress(window, Qt::LeftButton, {}, {110, 110});
        QTest::mouseMove(window, {130, 140});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {130, 140});
        EXPECT_EQ(dragged.Pos(), QPoint(640, 440));
        EXPECT_EQ(next.Pos(), QPoint(120, 130));
        EXPECT_EQ(Model().Pieces().back().get(), &next);
    }
}

// Dragged past an edge or corner of the board with the mouse and let go, a
// piece comes back until 40 x 40 of its core (the piece without its 20-pixel
// joint bands) lies on the board; one let go partly off the board but within
// reach stays where it was dropped.
TEST_F(BoardPanelTest, APieceLetGoBeyondTheBoardComesBackWithinReach) {
    const struct {
        const char* name;
        QPoint releasedAt, expected;  // the press is 10, 10 into the piece at 400, 300
    } cases[] = {
        {"left", {-1000, 310}, {-128, 300}},
        {"right", {2500, 310}, {906, 300}},
        {"top", {410, -800}, {400, -84}},
        {"bottom", {410, 1400}, {400, 602}},
        {"top left", {-600, -600}, {-128, -84}},
        {"top right", {1600, -500}, {906, -84}},
        {"bottom left", {-900, 900}, {-128, 602}},
        {"bottom right", {1300, 1300}, {906, 602}},
        {"partly off, within reach", {-110, 610}, {-120, 600}},
    };
    for (const auto& k : cases) {
        Piece& piece = Place(2, 2, {400, 300});
        QTest::mousePress(window, Qt::LeftButton, {}, {410, 310});
        QTest::mouseMove(window, k.releasedAt);
        QTest::mouseRelease(window, Qt::LeftButton, {}, k.releasedAt);
        EXPECT_EQ(piece.Pos(), k.expected) << k.name;
    }
    // What is on the board of the last piece is painted there.
    EXPECT_EQ(ScreenPixel({0, 661}), At(2, 2).Picture().pixel(120, 61));
}

// The board reports a release that joins a piece to a neighbour, and only such a release.
TEST_F(BoardPanelTest, OnlyAReleaseThatJoinsReportsAJoin) {
    QSignalSpy joins(panel.get(), &BoardPanel::piecesJoined);
    Place(1, 1, {300, 300});
    Place(2, 1, {600, 400});
    QTest::mousePress(window, Qt::LeftButton, {}, {610, 410});
    QTest::mouseMove(window, {630, 420});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {630, 420});  // a lone drop
    EXPECT_EQ(joins.count(), 0);
    QTest::mousePress(window, Qt::RightButton, {}, {630, 420});  // a turn that joins nothing
    QTest::mouseRelease(window, Qt::RightButton, {}, {630, 420});
    EXPECT_EQ(joins.count(), 0);
    QTest::mousePress(window, Qt::RightButton, {}, {630, 420});  // upright again
    QTest::mouseRelease(window, Qt::RightButton, {}, {630, 420});
    QTest::mousePress(window, Qt::RightButton, {}, {630, 420});
    QTest::mouseRelease(window, Qt::RightButton, {}, {630, 420});
    QTest::mousePress(window, Qt::RightButton, {}, {630, 420});
    QTest::mouseRelease(window, Qt::RightButton, {}, {630, 420});
    EXPECT_EQ(joins.count(), 0);
    QTest::mousePress(window, Qt::LeftButton, {}, {630, 420});
    QTest::mouseMove(window, {483, 315});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {483, 315});  // beside its left neighbour
    EXPECT_EQ(At(2, 1).Pos(), QPoint(468, 300));
    EXPECT_EQ(joins.count(), 1);
    QTest::mousePress(window, Qt::LeftButton, {}, {483, 315});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {483, 315});  // let go again in its place: joined again
    EXPECT_EQ(joins.count(), 2);
}

// The keyboard's drop past each edge and corner follows the same rule: the
// cursor stays on the board, but the piece it carries by a point near one of
// its corners can lie almost wholly off it. A turn by the keyboard near the
// left edge brings the turned piece back too, and a keyboard join is reported.
TEST_F(BoardKeyboardTest, APieceDroppedBeyondTheBoardByKeysComesBackWithinReach) {
    struct Move {
        Qt::Key key;
        int times;
    };
    const struct {
        const char* name;
        QPoint grip;  // where the cursor holds the piece
        std::vector<Move> moves;
        QPoint expected;
    } cases[] = {
        {"left", {180, 70}, {{Qt::Key_Left, 100}}, {-128, 260}},
        {"right", {5, 70}, {{Qt::Key_Right, 100}}, {906, 260}},
        {"top", {90, 135}, {{Qt::Key_Up, 70}}, {875, -84}},
        {"bottom", {90, 5}, {{Qt::Key_Down, 70}}, {875, 602}},
        {"top left", {180, 135}, {{Qt::Key_Left, 100}, {Qt::Key_Up, 70}}, {-128, -84}},
        {"bottom right", {5, 5}, {{Qt::Key_Right, 100}, {Qt::Key_Down, 70}}, {906, 602}},
        {"top right", {5, 135}, {{Qt::Key_Up, 70}}, {906, -84}},
        {"bottom left", {180, 5}, {{Qt::Key_Left, 100}, {Qt::Key_Down, 70}}, {-128, 602}},
        {"partly off, within reach", {90, 70}, {{Qt::Key_Up, 70}}, {-90, -70}},
    };
    QPoint cursor = kBoardCentre;  // the cursor stops at the board's edges: 0 and 965 across, 0 and 661 down
    for (const auto& k : cases) {
        Piece& piece = Place(2, 2, cursor - k.grip);
        Key(Qt::Key_Space);
        for (const Move& move : k.moves) {
            Key(move.key, {}, move.times);
            if (move.key == Qt::Key_Left) cursor.setX(0);
            if (move.key == Qt::Key_Right) cursor.setX(965);
            if (move.key == Qt::Key_Up) cursor.setY(0);
            if (move.key == Qt::Key_Down) cursor.setY(661);
        }
        EXPECT_EQ(piece.Pos(), cursor - k.grip) << k.name << ": carried, not yet dropped";
        Key(Qt::Key_Space);
        EXPECT_EQ(piece.Pos(), k.expected) << k.name;
    }

    // The cursor is at 0,0; upright at the left edge and turned there, the
    // piece's narrower core would lie off the board.
    Piece& turned = Place(2, 2, {-128, -50});
    Key(Qt::Key_R);
    EXPECT_EQ(turned.Rect(), QRect(-84, -50, 144, 188));

    QSignalSpy joins(panel.get(), &BoardPanel::piecesJoined);
    Place(1, 1, {300, 300});
    Place(2, 1, {475, 305});  // 7 right of and 5 below its place, under the cursor once it is moved there
    Key(Qt::Key_Right, {}, 50);
    Key(Qt::Key_Down, {}, 35);
    Key(Qt::Key_Space);  // lifted at 500, 350
    Key(Qt::Key_Space);  // and dropped where it lay: it joins
    EXPECT_EQ(At(2, 1).Pos(), QPoint(468, 300));
    EXPECT_EQ(joins.count(), 1);
}
