// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// One game with the real program, played from outside as a child plays it,
// on a bare X server and under the openbox window manager: open a picture
// through the open dialog (typing its path and Enter) and drag a piece at
// once, move a piece to its neighbour and see it snap, turn a piece, choose
// 400 pieces in the settings and close the window. Every step leaves a
// screenshot in the build tree (see ARTIFACTS, one folder per desktop).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "tests/e2e/BlockPicture.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/OpenDialog.h"
#include "tests/e2e/WindowGeometry.h"
#include "tests/e2e/XSession.h"

namespace tilora::e2e {
namespace {

constexpr QPoint kFourHundredMark = kSettingsOnBoard + QPoint(257 + 12, 168 + 12);  // "ImgP3"
constexpr QPoint kConfirmButton = kSettingsOnBoard + QPoint(257 + 108, 302 + 24);   // "Zatwierdź"

// A dropped piece snaps to a neighbour closer than 20 pixels: drop this far off.
constexpr QPoint kDropOffset{11, -7};
constexpr int kLongRun = kSolidCore.width();  // a whole easy piece's row of one colour
constexpr int kMaxTidyMoves = 16;
// Where a piece is parked when the board has no empty stretch left: its
// top-left corner near the board's bottom-right corner, the rest of it past
// the board's edges, out of the way.
constexpr QPoint kParkingPlace{kBoardSize.width() - 20, kBoardSize.height() - 20};
// Pieces are pressed in the middle of their marker, where they lie on top.
constexpr QPoint kMarkerMiddle{kMarkerSide / 2, kMarkerSide / 2};
constexpr QPoint kGrip = kMarkerInPiece + kMarkerMiddle;  // the same from an unturned piece's corner

// Time limits, generous for a sanitizer build on a busy machine.
constexpr int kStartTimeoutMs = 90000;

// One grid neighbour of a piece and where the piece goes to join it.
struct Joining {
    int column, row;         // the piece to move
    QPoint from, to;         // its top-left corner now and once joined
};

// A pair of uncovered neighbours whose joined place keeps the moved piece on
// the board, upright and once turned.
std::optional<Joining> ChooseJoining(const QImage& board) {
    const QRect onBoard(QPoint(0, 0), kBoardSize - kPieceSize);
    for (int c = kColumns - 1; c >= 0; --c)
        for (int r = kRows - 1; r >= 0; --r) {
            const std::optional<QPoint> piece = FindPiece(board, c, r);
            if (!piece) continue;
            const struct { int dc, dr; } sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto side : sides) {
                const int nc = c + side.dc, nr = r + side.dr;
                if (nc < 0 || nc >= kColumns || nr < 0 || nr >= kRows) continue;
                // The neighbour is only dropped next to: its whole marker tells where it is.
                const std::optional<QRect> marker = FindMarker(board, nc, nr);
                if (!marker) continue;
                const QPoint neighbour = marker->topLeft() - kMarkerInPiece;
                const QPoint joined = neighbour - QPoint(side.dc * kCellSize.width(), side.dr * kCellSize.height());
                const QRect turnedThere(joined, kPieceSize.transposed());
                if (onBoard.contains(joined + kDropOffset) && onBoard.contains(joined) &&
                    QRect(QPoint(0, 0), kBoardSize).contains(turnedThere) && joined != *piece)
                    return Joining{c, r, *piece, joined};
            }
        }
    return std::nullopt;
}

// The top-left corner of a piece-sized stretch of empty board, if there is one.
std::optional<QPoint> EmptyPlace(const QImage& board) {
    constexpr int kStep = 8;
    for (int y = 0; y + kPieceSize.height() <= board.height(); y += kStep)
        for (int x = 0; x + kPieceSize.width() <= board.width(); x += kStep) {
            bool empty = true;
            for (int dy = 0; dy < kPieceSize.height() && empty; dy += kStep)
                for (int dx = 0; dx < kPieceSize.width() && empty; dx += kStep)
                    empty = (board.pixel(x + dx, y + dy) & RGB_MASK) == (kEmptyBoard & RGB_MASK);
            if (empty) return QPoint(x, y);
        }
    return std::nullopt;
}

// A piece whose whole marker shows, for moving it by its marker (it lies on
// top there).
struct MovablePiece {
    int column, row;
    QRect marker;
};
// Pieces already moved out of the way are passed over, so that every move
// uncovers something new.
std::optional<MovablePiece> AnyPieceToMove(const QImage& board, const std::set<std::pair<int, int>>& passOver = {}) {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            if (passOver.contains({c, r})) continue;
            if (const std::optional<QRect> marker = FindMarker(board, c, r)) return MovablePiece{c, r, *marker};
        }
    return std::nullopt;
}

class PlayThrough : public testing::TestWithParam<WindowManager> {
protected:
    void SetUp() override {
        const QString artifacts = QStringLiteral(ARTIFACTS "/") + DesktopName(GetParam());
        QDir(artifacts).removeRecursively();
        m_desktop.emplace(artifacts);
        m_session.emplace(GetParam(), QDir(artifacts).filePath(QStringLiteral("x.log")));
        ASSERT_TRUE(m_session->Ready()) << m_session->Error().toStdString();
        m_picture = QDir(artifacts).filePath(QStringLiteral("blocks.png"));
        ASSERT_TRUE(MakeBlockPicture().save(m_picture));

        m_game.emplace(GameProcess::OnX());
        ASSERT_TRUE(m_game->Started());
    }

    void TearDown() override {
        m_game.reset();  // the game goes before its desktop
        m_session.reset();
    }

    QPoint OnScreen(const QImage& screen, QPoint inWindow) const { return WindowCornerOnX(screen) + inWindow; }
    QPoint BoardToScreen(const QImage& screen, QPoint onBoard) const {
        return WindowCornerOnX(screen) + kBoardInWindow + onBoard;
    }

    std::optional<Desktop> m_desktop;
    std::optional<XSession> m_session;
    QString m_picture;
    std::optional<GameProcess> m_game;
};

TEST_P(PlayThrough, OpenJoinTurnChooseFourHundredAndClose) {
    // The game shows its empty board.
    QImage screen = m_desktop->ShotWhen(QStringLiteral("started"), [](const QImage& s) { return ShareNotEmpty(BoardOf(s)) < 0.01; },
                             kStartTimeoutMs);
    ASSERT_LT(ShareNotEmpty(BoardOf(screen)), 0.01) << "the empty board did not show";

    // "Otwórz": the open dialog takes the typed path and Enter.
    const QString opened =
        OpenThroughDialog(*m_desktop, m_game->Process().processId(), OnScreen(screen, kOpenButton), m_picture);
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();

    // Pieces cover the board, and some lie uncovered next to each other.
    screen = m_desktop->ShotWhen(QStringLiteral("pieces"), [](const QImage& s) {
        return ShareNotEmpty(BoardOf(s)) > 0.3 && LongestCellColourRun(BoardOf(s)) >= kLongRun;
    });
    EXPECT_GT(ShareNotEmpty(BoardOf(screen)), 0.3) << "too few pieces on the board";
    EXPECT_GE(LongestCellColourRun(BoardOf(screen)), kLongRun) << "the pieces are not easy-level pieces";
    // No window of the dialog (its name field's completion list) outlives
    // it, and the very first drag moves a piece.
    const qint64 pid = m_game->Process().processId();
    EXPECT_EQ(Desktop::WindowsOf(pid).size(), 1) << "a window of the dialog is left over";
    // The board as it is once nothing of the dialog is left to uncover it.
    screen = m_desktop->Shot(QStringLiteral("before-first-drag"));
    const std::optional<MovablePiece> first = AnyPieceToMove(BoardOf(screen));
    ASSERT_TRUE(first) << "no uncovered piece";
    const QPoint firstPlace = EmptyPlace(BoardOf(screen)).value_or(kParkingPlace);
    ASSERT_TRUE(m_desktop->Drag(BoardToScreen(screen, first->marker.topLeft() + kMarkerMiddle),
                                BoardToScreen(screen, firstPlace + kGrip)));
    // A piece's see-through joint may lie over another's marker and take the
    // press, and a piece parked past the corner hides its marker: any change
    // of the board shows that the press reached the pieces.
    const QImage beforeDrag = BoardOf(screen);
    const auto firstDragMoved = [&](const QImage& board) {
        return board != beforeDrag && Desktop::WindowsOf(pid).size() == 1;
    };
    screen = m_desktop->ShotWhen(QStringLiteral("first-drag"), [&](const QImage& s) { return firstDragMoved(BoardOf(s)); });
    EXPECT_TRUE(firstDragMoved(BoardOf(screen))) << "the first drag after the dialog moved no piece";
    EXPECT_EQ(Desktop::WindowsOf(pid).size(), 1) << "a window of the dialog is left over";
    // Pieces lie scattered at random and may hide each other: move uncovered
    // ones to empty stretches of the board (or park them past its corner)
    // until two neighbours show.
    std::set<std::pair<int, int>> tidied{{first->column, first->row}};
    for (int tidy = 0; tidy < kMaxTidyMoves && !ChooseJoining(BoardOf(screen)); ++tidy) {
        const std::optional<MovablePiece> piece = AnyPieceToMove(BoardOf(screen), tidied);
        if (!piece) break;
        tidied.insert({piece->column, piece->row});
        const QPoint place = EmptyPlace(BoardOf(screen)).value_or(kParkingPlace);
        ASSERT_TRUE(m_desktop->Drag(BoardToScreen(screen, piece->marker.topLeft() + kMarkerMiddle),
                                    BoardToScreen(screen, place + kGrip)));
        screen = m_desktop->Shot(QStringLiteral("tidied"));
    }
    const std::optional<Joining> joining = ChooseJoining(BoardOf(screen));
    ASSERT_TRUE(joining) << "no two uncovered neighbours to join";

    // Dragged next to its neighbour, a few pixels off, the piece snaps into place.
    ASSERT_TRUE(m_desktop->Drag(BoardToScreen(screen, joining->from + kGrip),
                                BoardToScreen(screen, joining->to + kDropOffset + kGrip)));
    screen = m_desktop->ShotWhen(QStringLiteral("snapped"), [&](const QImage& s) {
        return FindPiece(BoardOf(s), joining->column, joining->row) == joining->to;
    });
    EXPECT_EQ(FindPiece(BoardOf(screen), joining->column, joining->row), joining->to)
        << "the piece did not snap to its neighbour";

    // The right button turns it a quarter, about its top-left corner. Its
    // release snaps the turned piece to any neighbour then near enough, as
    // every release does, so the turned piece may also have moved.
    ASSERT_TRUE(m_desktop->Click(BoardToScreen(screen, joining->to + kGrip), 3));
    const auto turned = [&](const QImage& s) {
        return FindPiece(BoardOf(s), joining->column, joining->row, PieceTurn::Quarter);
    };
    screen = m_desktop->ShotWhen(QStringLiteral("turned"), [&](const QImage& s) { return turned(s).has_value(); });
    EXPECT_TRUE(turned(screen)) << "the piece did not turn";

    // "Trudność", then 400 pieces, then "Zatwierdź": the picture is cut into small pieces.
    const QImage beforeSettings = BoardOf(screen);
    ASSERT_TRUE(m_desktop->Click(OnScreen(screen, kDifficultyButton)));
    screen = m_desktop->ShotWhen(QStringLiteral("settings"), [&](const QImage& s) { return BoardOf(s) != beforeSettings; });
    ASSERT_NE(BoardOf(screen), beforeSettings) << "the settings panel did not open";
    ASSERT_TRUE(m_desktop->Click(BoardToScreen(screen, kFourHundredMark)));
    m_desktop->Shot(QStringLiteral("four-hundred-chosen"));
    ASSERT_TRUE(m_desktop->Click(BoardToScreen(screen, kConfirmButton)));
    screen = m_desktop->ShotWhen(QStringLiteral("four-hundred-pieces"),
                      [](const QImage& s) { return LongestCellColourRun(BoardOf(s)) < kLongRun; });
    EXPECT_LT(LongestCellColourRun(BoardOf(screen)), kLongRun) << "the board still shows easy-level pieces";
    EXPECT_GT(ShareNotEmpty(BoardOf(screen)), 0.3) << "too few pieces on the board";

    // The close button ends the program normally.
    ASSERT_TRUE(m_desktop->Click(OnScreen(screen, kCloseButton)));
    ASSERT_TRUE(m_game->Ended(kStepTimeoutMs)) << "the program did not end";
    m_desktop->Shot(QStringLiteral("closed"));
    EXPECT_EQ(m_game->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game->Process().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayThrough, testing::Values(WindowManager::None, WindowManager::Openbox),
                         [](const testing::TestParamInfo<WindowManager>& info) {
                             return DesktopName(info.param).toStdString();
                         });

}  // namespace
}  // namespace tilora::e2e
