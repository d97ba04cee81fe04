#pragma once
// A level-1 board panel on screen for the widget tests of the board.
#include "board/BoardConstants.h"
#include "board/BoardPanel.h"
#include "board/tests/BoardFixtures.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace tilora::testing {

inline const QRgb kBoard = board::kPanelColour;
inline const CutSettings kEasy{1, false};

// A level-1 board on screen; every piece parked far off the board except
// those a test places.
class BoardPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<PuzzleBoard>(test::MainWindowArt(), LowestDraw());
        model->BuildPuzzle(NumberedPicture(), kEasy);
        panel = std::make_unique<BoardPanel>(*model);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) Model().MovePiece(At(c, r), {3000 + c * 400, 3000 + r * 400});
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        window = panel->windowHandle();
    }
    PuzzleBoard& Model() { return *model; }
    Piece& At(int c, int r) { return *Model().FindPiece(c, r); }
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

}  // namespace tilora::testing
