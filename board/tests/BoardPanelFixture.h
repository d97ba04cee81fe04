// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A level-1 board panel on screen for the widget tests of the board.
#include "board/BoardPanel.h"
#include "board/tests/BoardFixtures.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace tilora::testkit {

inline const QRgb kBoard = kBoardColour;
inline const CutSettings kEasy{1, false};

// A level-1 board on screen; every piece parked far off the board except
// those a test places.
class BoardPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<PuzzleBoard>(MainWindowArt(), LowestDraw());
        model->BuildPuzzle(NumberedPicture(), kEasy);
        panel = std::make_unique<BoardPanel>(*model);
        ParkEveryPiece();
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        window = panel->windowHandle();
    }
    PuzzleBoard& Model() { return *model; }
    Piece& At(int c, int r) { return *Model().FindPiece(c, r); }
    // Moves every piece of the level-1 puzzle far off the board, each to a place of its own.
    void ParkEveryPiece() {
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) Model().MovePiece(At(c, r), {3000 + c * 400, 3000 + r * 400});
    }
    // A new level-1 puzzle shown with every piece parked.
    void ShowNewParkedPuzzle() {
        Model().BuildPuzzle(NumberedPicture(), kEasy);
        ParkEveryPiece();
        panel->ShowNewPuzzle();
    }
    Piece& Place(int c, int r, QPoint pos) {
        Model().RaisePiece(At(c, r));
        Model().MovePiece(At(c, r), pos);
        panel->update();
        return At(c, r);
    }
    QRgb ScreenPixel(QPoint p) { return panel->grab().toImage().pixel(p); }

    std::unique_ptr<PuzzleBoard> model;  // outlives the panel, as the game outlives the window's board
    std::unique_ptr<BoardPanel> panel;
    QWindow* window = nullptr;
};

inline constexpr QPoint kBoardCentre(482, 330);
inline const QRgb kRingLight = qRgb(255, 255, 255);
inline const QRgb kRingDark = qRgb(0, 0, 0);

// The board with the keyboard's focus, given by Tab.
class BoardKeyboardTest : public BoardPanelTest {
public:
    // The hands of the table-driven tests use these.
    using BoardPanelTest::At;
    using BoardPanelTest::window;

protected:
    void SetUp() override {
        BoardPanelTest::SetUp();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The window's activation gave the only focusable widget the focus;
        // the test's board takes it again as Tab gives it.
        panel->clearFocus();
        panel->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(panel->hasFocus());
    }

public:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(window, key, modifiers);
    }

protected:
    // The ring about `centre`: light on its line, dark just outside it, the
    // board inside it. Looks right of and below the centre, which stay on the
    // board wherever the cursor goes in these tests.
    static bool RingAt(const QImage& screen, QPoint centre) {
        return screen.pixel(centre + QPoint(20, 0)) == kRingLight && screen.pixel(centre + QPoint(0, 20)) == kRingLight &&
               screen.pixel(centre + QPoint(22, 0)) == kRingDark && screen.pixel(centre + QPoint(0, 22)) == kRingDark;
    }
    bool RingShownAt(QPoint centre) { return RingAt(panel->grab().toImage(), centre); }
};

}  // namespace tilora::testkit
