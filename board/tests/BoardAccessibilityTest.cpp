// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The board as assistive technology reads it: its name, the count of its
// pieces and, as its focused child, the piece under the keyboard's cursor.
#include "board/tests/BoardPanelFixture.h"

#include <QAccessible>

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
