// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board played from the keyboard: the cursor, lifting, carrying,
// dropping, turning and reaching pieces, each as the mouse would do it.
#include "board/tests/BoardPanelFixture.h"

#include <QAccessible>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace tilora;
using namespace tilora::testkit;

TEST_F(BoardKeyboardTest, TheCursorStartsAtTheCentreAndTheArrowsMoveItWithinTheBoard) {
    EXPECT_TRUE(RingShownAt(kBoardCentre));
    EXPECT_EQ(ScreenPixel(kBoardCentre), kBoard);  // a ring, not a disc
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int times;
        QPoint expected;
    };
    const Step steps[] = {
        {Qt::Key_Right, {}, 3, {512, 330}},
        {Qt::Key_Down, {}, 2, {512, 350}},
        {Qt::Key_Left, Qt::ShiftModifier, 4, {508, 350}},
        {Qt::Key_Up, Qt::ShiftModifier, 7, {508, 343}},
        {Qt::Key_Left, {}, 60, {0, 343}},  // stops at the edge
        {Qt::Key_Up, {}, 40, {0, 0}},
        {Qt::Key_Right, {}, 200, {965, 0}},
        {Qt::Key_Down, {}, 100, {965, 661}},
    };
    for (const Step& step : steps) {
        Key(step.key, step.modifiers, step.times);
        const QImage screen = panel->grab().toImage();
        // At the right or lower edge only the parts on the board can be seen.
        const QPoint seen = step.expected - QPoint(step.expected.x() > 900 ? 44 : 0, step.expected.y() > 600 ? 44 : 0);
        if (seen == step.expected)
            EXPECT_TRUE(RingAt(screen, step.expected)) << step.expected.x() << "," << step.expected.y();
        else
            EXPECT_EQ(screen.pixel(step.expected - QPoint(20, 0)), kRingLight);
    }
}

namespace {

// One way of doing a thing to the board, by the keys or by the mouse.
struct Hand {
    const char* name;
    std::function<void(BoardKeyboardTest&)> play;
};

}  // namespace

// The cursor lifts the piece under it as a left press there would, carries it
// and drops it; the drop snaps by the mouse's rule: both hands leave the
// piece in the same place, on top.
TEST_F(BoardKeyboardTest, LiftCarryAndDropSnapExactlyAsAMouseDrag) {
    // The cursor starts at (482, 330), 12 and 10 pixels into the piece at
    // (470, 320); it is carried 3 right and 15 up, to (473, 305): 5 pixels
    // right of and below its place beside its left neighbour.
    const Hand hands[] = {
        {"keyboard",
         [](BoardKeyboardTest& t) {
             t.Key(Qt::Key_Space);
             t.Key(Qt::Key_Right, Qt::ShiftModifier, 3);
             t.Key(Qt::Key_Up);
             t.Key(Qt::Key_Up, Qt::ShiftModifier, 5);
             EXPECT_EQ(t.At(2, 1).Pos(), QPoint(473, 305));  // carried, not yet snapped
             t.Key(Qt::Key_Return);
         }},
        {"mouse",
         [](BoardKeyboardTest& t) {
             QTest::mousePress(t.window, Qt::LeftButton, {}, kBoardCentre);
             QTest::mouseMove(t.window, kBoardCentre + QPoint(3, -15));
             QTest::mouseRelease(t.window, Qt::LeftButton, {}, kBoardCentre + QPoint(3, -15));
         }},
    };
    for (const Hand& hand : hands) {
        SCOPED_TRACE(hand.name);
        Place(1, 1, {300, 300});
        Piece& carried = Place(2, 1, {470, 320});
        Place(3, 3, {560, 360});  // lies above the carried piece, not under the cursor
        hand.play(*this);
        EXPECT_EQ(carried.Pos(), QPoint(468, 300));
        EXPECT_EQ(Model().Pieces().back().get(), &carried);
        Key(Qt::Key_Right, {}, 2);  // dropped: the arrows move only the cursor
        EXPECT_EQ(carried.Pos(), QPoint(468, 300));
        Key(Qt::Key_Left, {}, 2);
    }
    EXPECT_TRUE(RingShownAt(kBoardCentre + QPoint(3, -15)));
}

// Space or Enter on bare board lifts nothing, so the next arrow moves no piece.
TEST_F(BoardKeyboardTest, LiftingOnBareBoardCarriesNothing) {
    Piece& near = Place(2, 2, {500, 320});  // just right of the cursor
    Key(Qt::Key_Enter);
    Key(Qt::Key_Right, {}, 3);
    EXPECT_EQ(near.Pos(), QPoint(500, 320));
    Key(Qt::Key_Space);  // now over the piece: lifts it
    Key(Qt::Key_Down);
    EXPECT_EQ(near.Pos(), QPoint(500, 330));
}

// R and the menu key turn the piece under the cursor as a right press there
// does: on top, a quarter turn about its top-left corner, and the release's
// snap after it. The turned piece joins its left neighbour.
TEST_F(BoardKeyboardTest, RAndTheMenuKeyTurnAndSnapAsARightPress) {
    const Hand hands[] = {
        {"R", [](BoardKeyboardTest& t) { t.Key(Qt::Key_R); }},
        {"menu key", [](BoardKeyboardTest& t) { t.Key(Qt::Key_Menu); }},
        {"right press", [](BoardKeyboardTest& t) {
             QTest::mousePress(t.window, Qt::RightButton, {}, kBoardCentre);
             QTest::mouseRelease(t.window, Qt::RightButton, {}, kBoardCentre);
         }},
    };
    for (const Hand& hand : hands) {
        SCOPED_TRACE(hand.name);
        ShowNewParkedPuzzle();
        Place(1, 1, {300, 300});  // also under the cursor, below the piece to turn
        Place(2, 1, {430, 305});
        hand.play(*this);
        Piece& turned = At(2, 1);
        EXPECT_EQ(turned.Rect(), QRect(468, 300, 144, 188));
        EXPECT_EQ(turned.QuarterTurns(), 1);
        EXPECT_EQ(Model().Pieces().back().get(), &turned);
        EXPECT_EQ(At(1, 1).Rect(), QRect(300, 300, 188, 144));
    }
}

// On a lifted piece R is a right press during a drag: the piece turns about
// its corner without a snap, though its neighbour lies near enough, and goes
// on following the cursor as the dragged piece follows the pointer while the
// right button is down (its release ends a mouse drag: a lift goes on until
// Space drops it).
TEST_F(BoardKeyboardTest, RTurnsALiftedPieceAndKeepsItLiftedAsARightPressDuringADrag) {
    struct Case {
        const char* name;
        std::function<void(BoardKeyboardTest&)> liftAndTurn;
        std::function<void(BoardKeyboardTest&)> carryRight;
    };
    const Case cases[] = {
        {"R on a lifted piece",
         [](BoardKeyboardTest& t) {
             t.Key(Qt::Key_Space);
             t.Key(Qt::Key_R);
         },
         [](BoardKeyboardTest& t) { t.Key(Qt::Key_Right); }},
        {"right press during a left drag",
         [](BoardKeyboardTest& t) {
             QTest::mousePress(t.window, Qt::LeftButton, {}, kBoardCentre);
             QTest::mousePress(t.window, Qt::RightButton, {}, kBoardCentre);
         },
         [](BoardKeyboardTest& t) { QTest::mouseMove(t.window, kBoardCentre + QPoint(10, 0)); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ShowNewParkedPuzzle();
        Place(1, 1, {300, 300});
        Piece& turned = Place(2, 1, {430, 305});  // a turn at rest would snap it to (468, 300)
        k.liftAndTurn(*this);
        EXPECT_EQ(turned.Rect(), QRect(430, 305, 144, 188));
        EXPECT_EQ(turned.QuarterTurns(), 1);
        EXPECT_EQ(Model().Pieces().back().get(), &turned);
        k.carryRight(*this);
        EXPECT_EQ(turned.Pos(), QPoint(440, 305));
        QTest::mouseRelease(window, Qt::RightButton, {}, kBoardCentre + QPoint(10, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, kBoardCentre + QPoint(10, 0));
    }
}

namespace {

// The picture's cells row by row, as "column,row".
QStringList CellsRowByRow() {
    QStringList cells;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) cells << QStringLiteral("%1,%2").arg(c).arg(r);
    return cells;
}

// A piece's grid place written as the cells above are.
QString CellOf(const Piece& piece) { return QStringLiteral("%1,%2").arg(piece.Column()).arg(piece.Row()); }

}  // namespace

// Page Down and Page Up go through the pieces row by row and round at the
// ends; each piece reached comes to the top with the cursor at its centre,
// also one hidden under another.
TEST_F(BoardKeyboardTest, PageDownAndUpReachEveryPieceRowByRowAndRaiseIt) {
    // From bare board, the first and the last piece.
    Place(0, 0, {100, 100});
    Place(4, 4, {700, 450});
    Key(Qt::Key_PageDown);
    EXPECT_EQ(panel->PieceUnderCursor(), &At(0, 0));
    EXPECT_TRUE(RingShownAt({193, 171}));
    Key(Qt::Key_PageUp);  // round from the first to the last
    EXPECT_EQ(panel->PieceUnderCursor(), &At(4, 4));
    Key(Qt::Key_PageDown);  // and back round to the first
    EXPECT_EQ(panel->PieceUnderCursor(), &At(0, 0));
    Key(Qt::Key_Left, {}, 30);  // onto bare board
    ASSERT_EQ(panel->PieceUnderCursor(), nullptr);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(panel->PieceUnderCursor(), &At(4, 4));

    // Every piece on the board, (1, 0) hidden under (3, 3).
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) Place(c, r, {20 + c * 170, 20 + r * 120});
    Place(3, 3, {190, 20});
    Key(Qt::Key_PageDown);  // from (4, 4) round to (0, 0)
    const QStringList cells = CellsRowByRow();
    ASSERT_EQ(CellOf(*Model().Pieces().back()), cells[0]);
    for (int i = 1; i <= 25; ++i) {
        Key(Qt::Key_PageDown);
        const Piece& reached = *Model().Pieces().back();
        EXPECT_EQ(CellOf(reached), cells[i % 25]);
        EXPECT_EQ(panel->PieceUnderCursor(), &reached);
        if (i == 1) {
            EXPECT_EQ(ScreenPixel({283, 91}), NumberedColour(168 - 10 + 93, -10 + 71));  // no longer hidden
        }
    }
    for (int i = 24; i >= 0; --i) {
        Key(Qt::Key_PageUp);
        EXPECT_EQ(CellOf(*Model().Pieces().back()), cells[i]);
    }
}

// A mouse press while the keyboard carries a piece drops it where it is, and
// it snaps; the arrows then carry nothing.
TEST_F(BoardKeyboardTest, AMousePressDropsAPieceTheKeyboardLifted) {
    Place(1, 1, {300, 300});
    Piece& carried = Place(2, 1, {470, 320});
    Key(Qt::Key_Space);
    Key(Qt::Key_Right, Qt::ShiftModifier, 3);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up, Qt::ShiftModifier, 5);
    QTest::mousePress(window, Qt::LeftButton, {}, {100, 600});  // on bare board
    EXPECT_EQ(carried.Pos(), QPoint(468, 300));
    QTest::mouseRelease(window, Qt::LeftButton, {}, {100, 600});
    Key(Qt::Key_Down, {}, 3);
    EXPECT_EQ(carried.Pos(), QPoint(468, 300));
}

// While the mouse holds a piece, the keys lift and turn none: the arrows
// move only the cursor.
TEST_F(BoardKeyboardTest, KeysLeaveAPieceTheMouseHoldsAlone) {
    Piece& underCursor = Place(2, 2, {470, 320});
    Piece& held = Place(0, 0, {100, 100});
    QTest::mousePress(window, Qt::LeftButton, {}, {110, 110});
    Key(Qt::Key_Space);
    Key(Qt::Key_R);
    Key(Qt::Key_Right);
    EXPECT_EQ(underCursor.Rect(), QRect(470, 320, 188, 144));
    EXPECT_EQ(Model().Pieces().back().get(), &held);
    QTest::mouseMove(window, {130, 120});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {130, 120});
    EXPECT_EQ(held.Pos(), QPoint(120, 110));
    EXPECT_TRUE(RingShownAt(kBoardCentre + QPoint(10, 0)));
}

// The ring shows only while the board has the focus. Losing it drops a
// carried piece as its release would; a click gives the focus without a ring
// until a key is used.
TEST_F(BoardKeyboardTest, TheCursorGoesWithTheFocus) {
    Place(1, 1, {300, 300});
    Piece& carried = Place(2, 1, {470, 320});
    Key(Qt::Key_Space);
    Key(Qt::Key_Right, Qt::ShiftModifier, 3);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up, Qt::ShiftModifier, 5);
    const QPoint cursor = kBoardCentre + QPoint(3, -15);
    EXPECT_TRUE(RingShownAt(cursor));

    panel->clearFocus();
    EXPECT_FALSE(RingShownAt(cursor));
    EXPECT_EQ(carried.Pos(), QPoint(468, 300));
    EXPECT_EQ(ScreenPixel(cursor + QPoint(20, 0)), carried.Picture().pixel(cursor + QPoint(20, 0) - carried.Pos()));

    QTest::mouseClick(window, Qt::LeftButton, {}, {100, 600});
    EXPECT_TRUE(panel->hasFocus());
    EXPECT_FALSE(RingShownAt(cursor));
    Key(Qt::Key_Down);
    EXPECT_TRUE(RingShownAt(cursor + QPoint(0, 10)));

    // Another window takes the focus and gives it back: the ring goes and comes.
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_FALSE(RingShownAt(cursor + QPoint(0, 10)));
    }
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(RingShownAt(cursor + QPoint(0, 10)));
}

// Keys the board does not use, and its keys with Ctrl or Alt, go on to the
// window.
TEST_F(BoardKeyboardTest, OtherKeysAreLeftToTheWindow) {
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool taken;
    };
    const KeyCase cases[] = {
        {Qt::Key_Escape, {}, false},
        {Qt::Key_R, Qt::ControlModifier, false},
        {Qt::Key_Left, Qt::AltModifier, false},
        {Qt::Key_Left, {}, true},
        {Qt::Key_Left, Qt::ShiftModifier, true},
    };
    for (const KeyCase& k : cases) {
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
        QCoreApplication::sendEvent(panel.get(), &press);
        EXPECT_EQ(press.isAccepted(), k.taken) << k.key;
    }
}

// A held Space or R acts once; held arrows go on moving.
TEST_F(BoardKeyboardTest, AHeldKeyRepeatsOnlyTheMoves) {
    Piece& piece = Place(2, 2, {470, 320});
    const auto hold = [&](Qt::Key key, int repeats) {
        for (int i = 0; i <= repeats; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
            QCoreApplication::sendEvent(panel.get(), &press);
        }
    };
    hold(Qt::Key_Space, 3);  // lifted, and stays lifted
    hold(Qt::Key_Right, 3);
    EXPECT_EQ(piece.Pos(), QPoint(510, 320));
    hold(Qt::Key_Space, 2);  // dropped
    hold(Qt::Key_R, 4);
    EXPECT_EQ(piece.QuarterTurns(), 1);
    hold(Qt::Key_Left, 1);
    EXPECT_EQ(piece.Pos(), QPoint(510, 320));
}
