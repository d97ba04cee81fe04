// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board as assistive technology reads it: its name, the count of its
// pieces and, as its focused child, the piece under the keyboard's cursor.
#include "board/tests/BoardPanelFixture.h"

#include <QAccessible>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace tilora;
using namespace tilora::testkit;

namespace {

class BoardAccessibilityTest : public BoardKeyboardTest {
protected:
    QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(panel.get()); }
};

}  // namespace

TEST_F(BoardAccessibilityTest, TheBoardIsNamedAndTellsHowManyPiecesLieOnIt) {
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->text(QAccessible::Name), QStringLiteral("Plansza"));
    EXPECT_EQ(Board()->text(QAccessible::Description), QStringLiteral("Elementów na planszy: 25"));
    EXPECT_TRUE(Board()->state().focusable);
    EXPECT_TRUE(Board()->state().focused);

    Model().BuildPuzzle(NumberedPicture(), {2, false});
    panel->ShowNewPuzzle();
    EXPECT_EQ(Board()->text(QAccessible::Description), QStringLiteral("Elementów na planszy: 100"));
}

// Only the piece under the cursor is shown, named from its cell counted from
// 1, where it lies on the screen; the name says when it is turned.
TEST_F(BoardAccessibilityTest, ThePieceUnderTheCursorIsTheFocusedChild) {
    EXPECT_EQ(Board()->focusChild(), nullptr);  // the cursor lies on bare board
    const int withoutPiece = Board()->childCount();

    Place(2, 1, {470, 320});
    QAccessibleInterface* piece = Board()->focusChild();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->text(QAccessible::Name), QStringLiteral("Element: wiersz 2, kolumna 3"));
    EXPECT_EQ(piece->rect(), QRect(panel->mapToGlobal(QPoint(470, 320)), QSize(188, 144)));
    EXPECT_TRUE(piece->state().focused);
    EXPECT_EQ(piece->parent(), Board());
    EXPECT_EQ(Board()->childCount(), withoutPiece + 1);
    EXPECT_EQ(Board()->child(Board()->indexOfChild(piece)), piece);

    Key(Qt::Key_R);
    EXPECT_EQ(Board()->focusChild(), piece);  // the same object, renamed
    EXPECT_EQ(piece->text(QAccessible::Name), QStringLiteral("Element: wiersz 2, kolumna 3, obrócony"));
    EXPECT_EQ(piece->rect().size(), QSize(144, 188));
    Key(Qt::Key_R, {}, 3);  // upright again
    EXPECT_EQ(piece->text(QAccessible::Name), QStringLiteral("Element: wiersz 2, kolumna 3"));

    Place(0, 4, {400, 250});
    EXPECT_EQ(Board()->focusChild()->text(QAccessible::Name), QStringLiteral("Element: wiersz 5, kolumna 1"));

    panel->clearFocus();
    EXPECT_FALSE(Board()->focusChild() && Board()->focusChild()->state().focused);
}

// No word of a role a parent would not know: the board and its pieces are
// fillers, which a screen reader names by their names alone. A piece is
// described by the third of the board its part on the board lies in.
TEST_F(BoardAccessibilityTest, TheBoardAndItsPiecesCarryNoRoleWord) {
    EXPECT_EQ(Board()->role(), QAccessible::Client);
    struct Case {
        QPoint cursor;   // on the piece's middle
        QPoint piece;
        const char* place;
    };
    const Case cases[] = {
        {{102, 110}, {8, 38}, "lewy górny róg"},      {{482, 110}, {388, 38}, "góra"},
        {{862, 110}, {768, 38}, "prawy górny róg"},   {{102, 330}, {8, 258}, "lewa strona"},
        {{482, 330}, {388, 258}, "środek"},           {{862, 330}, {768, 258}, "prawa strona"},
        {{102, 550}, {8, 478}, "lewy dolny róg"},     {{482, 550}, {388, 478}, "dół"},
        {{862, 550}, {768, 478}, "prawy dolny róg"},
        // Mostly beyond the left edge, its middle beyond the bottom one.
        {{2, 650}, {-150, 600}, "lewy dolny róg"},
    };
    QPoint cursor = kBoardCentre;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.place);
        Place(2, 1, k.piece);
        const QPoint move = k.cursor - cursor;
        Key(move.x() < 0 ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier, std::abs(move.x()));
        Key(move.y() < 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier, std::abs(move.y()));
        cursor = k.cursor;
        QAccessibleInterface* piece = Board()->focusChild();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->role(), QAccessible::Client);
        EXPECT_EQ(piece->text(QAccessible::Description), QString::fromUtf8(k.place));
    }
}
