// One game with the real program, played from outside as a child plays it:
// open a picture through the open dialog, move a piece to its neighbour and
// see it snap, turn a piece, choose 400 pieces in the settings and close the
// window. Every step leaves a screenshot in the build tree (see ARTIFACTS).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <functional>
#include <optional>

#include "tests/e2e/BlockPicture.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

// On X the window stands at (screen width / 2 - 509, 2).
constexpr int kWindowHalfWidth = 509;
constexpr int kWindowTop = 2;
// The settings panel opens at (265, 96) on the board.
constexpr QPoint kSettingsOnBoard{265, 96};
constexpr QPoint kFourHundredMark = kSettingsOnBoard + QPoint(257 + 12, 168 + 12);  // "ImgP3"
constexpr QPoint kConfirmButton = kSettingsOnBoard + QPoint(257 + 108, 302 + 24);   // "Zatwierdź"

// A dropped piece snaps to a neighbour closer than 20 pixels: drop this far off.
constexpr QPoint kDropOffset{11, -7};
constexpr int kLongRun = kSolidCore.width();
constexpr int kMaxTidyMoves = 8;  // a whole easy piece's row of one colour

// Time limits, generous for a sanitizer build on a busy machine.
constexpr int kStartTimeoutMs = 90000;
constexpr int kStepTimeoutMs = 30000;
constexpr int kPollMs = 250;

QPoint WindowCorner(const QImage& screen) { return {screen.width() / 2 - kWindowHalfWidth, kWindowTop}; }

QImage BoardOf(const QImage& screen) {
    return screen.copy(QRect(WindowCorner(screen) + kBoardInWindow, kBoardSize));
}

double ShareNotEmpty(const QImage& board) {
    qint64 covered = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) covered += (board.pixel(x, y) & RGB_MASK) != (kEmptyBoard & RGB_MASK);
    return double(covered) / double(qint64(board.width()) * board.height());
}

// One grid neighbour of a piece and where the piece goes to join it.
struct Joining {
    int column, row;         // the piece to move
    QPoint from, to;         // its top-left corner now and once joined
};

// A pair of uncovered neighbours whose joined place keeps the moved piece on the board.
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
                if (onBoard.contains(joined + kDropOffset) && onBoard.contains(joined) && joined != *piece)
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

// An uncovered piece, for moving it out of the way.
std::optional<QPoint> AnyUncoveredPiece(const QImage& board) {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            if (const std::optional<QPoint> piece = FindPiece(board, c, r)) return piece;
    return std::nullopt;
}

// A board point far from every piece (the empty board's colour around it).
QPoint EmptySpot(const QImage& board) {
    constexpr int kClearance = 6;
    for (int y = board.height() - 1 - kClearance; y > kClearance; y -= kClearance)
        for (int x = kClearance; x < board.width() - kClearance; x += kClearance) {
            bool empty = true;
            for (int dy = -kClearance; dy <= kClearance && empty; ++dy)
                for (int dx = -kClearance; dx <= kClearance && empty; ++dx)
                    empty = (board.pixel(x + dx, y + dy) & RGB_MASK) == (kEmptyBoard & RGB_MASK);
            if (empty) return {x, y};
        }
    return {board.width() - 1, board.height() - 1};
}

class PlayThrough : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        QDir(QStringLiteral(ARTIFACTS)).removeRecursively();
        m_desktop.emplace(QStringLiteral(ARTIFACTS));
        m_picture = QDir(QStringLiteral(ARTIFACTS)).filePath(QStringLiteral("blocks.png"));
        ASSERT_TRUE(MakeBlockPicture().save(m_picture));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_game.setProcessEnvironment(environment);
        m_game.setProcessChannelMode(QProcess::ForwardedChannels);
        m_game.start(QStringLiteral(TILORA_EXECUTABLE), {});
        ASSERT_TRUE(m_game.waitForStarted(kStepTimeoutMs));
    }

    void TearDown() override {
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished(kStepTimeoutMs);
        }
    }

    // Takes screenshots until the condition holds on one (kept as the step's
    // artifact) or the time is up (the last one is kept then).
    QImage ShotWhen(const QString& step, const std::function<bool(const QImage&)>& holds, int timeoutMs = kStepTimeoutMs) {
        QElapsedTimer clock;
        clock.start();
        QImage screen;
        for (;;) {
            screen = m_desktop->Peek();
            if ((!screen.isNull() && holds(screen)) || clock.elapsed() > timeoutMs) break;
            QThread::msleep(kPollMs);
        }
        m_desktop->Shot(step);
        return screen;
    }

    QPoint OnScreen(const QImage& screen, QPoint inWindow) const { return WindowCorner(screen) + inWindow; }
    QPoint BoardToScreen(const QImage& screen, QPoint onBoard) const {
        return WindowCorner(screen) + kBoardInWindow + onBoard;
    }

    std::optional<Desktop> m_desktop;
    QString m_picture;
    QProcess m_game;
};

TEST_F(PlayThrough, OpenJoinTurnChooseFourHundredAndClose) {
    // The game shows its empty board.
    QImage screen = ShotWhen(QStringLiteral("started"), [](const QImage& s) { return ShareNotEmpty(BoardOf(s)) < 0.01; },
                             kStartTimeoutMs);
    ASSERT_LT(ShareNotEmpty(BoardOf(screen)), 0.01) << "the empty board did not show";

    // "Otwórz": the open dialog takes the typed path and Enter.
    const QStringList before = Desktop::WindowsOf(m_game.processId());
    ASSERT_TRUE(m_desktop->Click(OnScreen(screen, kOpenButton)));
    QString dialog;
    QElapsedTimer clock;
    clock.start();
    while (dialog.isEmpty() && clock.elapsed() < kStepTimeoutMs) {
        for (const QString& window : Desktop::WindowsOf(m_game.processId()))
            if (!before.contains(window)) dialog = window;
        QThread::msleep(kPollMs);
    }
    ASSERT_FALSE(dialog.isEmpty()) << "the open dialog did not appear";
    m_desktop->Shot(QStringLiteral("open-dialog"));
    ASSERT_TRUE(Desktop::Focus(dialog));
    ASSERT_TRUE(m_desktop->Type(m_picture));
    ASSERT_TRUE(m_desktop->Key(QStringLiteral("Return")));

    // Pieces cover the board, and some lie uncovered next to each other.
    screen = ShotWhen(QStringLiteral("pieces"), [](const QImage& s) { return ChooseJoining(BoardOf(s)).has_value(); });
    EXPECT_GT(ShareNotEmpty(BoardOf(screen)), 0.3) << "too few pieces on the board";
    EXPECT_GE(LongestCellColourRun(BoardOf(screen)), kLongRun) << "the pieces are not easy-level pieces";
    // A press on the empty board does nothing in the game; it closes any
    // popup the dialog may have left open (its completer list).
    ASSERT_TRUE(m_desktop->Click(BoardToScreen(screen, EmptySpot(BoardOf(screen)))));
    screen = ShotWhen(QStringLiteral("ready"), [](const QImage& s) { return ChooseJoining(BoardOf(s)).has_value(); },
                      kPollMs * 4);
    // Pieces lie scattered at random and may hide each other: move uncovered
    // ones to empty stretches of the board until two neighbours show.
    const QPoint grip = kMarkerInPiece + QPoint(kMarkerSide / 2, kMarkerSide / 2);
    for (int tidy = 0; tidy < kMaxTidyMoves && !ChooseJoining(BoardOf(screen)); ++tidy) {
        const std::optional<QPoint> piece = AnyUncoveredPiece(BoardOf(screen));
        const std::optional<QPoint> place = EmptyPlace(BoardOf(screen));
        if (!piece || !place) break;
        ASSERT_TRUE(m_desktop->Drag(BoardToScreen(screen, *piece + grip), BoardToScreen(screen, *place + grip)));
        screen = m_desktop->Shot(QStringLiteral("tidied"));
    }
    const std::optional<Joining> joining = ChooseJoining(BoardOf(screen));
    ASSERT_TRUE(joining) << "no two uncovered neighbours to join";

    // Dragged next to its neighbour, a few pixels off, the piece snaps into place.
    ASSERT_TRUE(m_desktop->Drag(BoardToScreen(screen, joining->from + grip),
                                BoardToScreen(screen, joining->to + kDropOffset + grip)));
    screen = ShotWhen(QStringLiteral("snapped"), [&](const QImage& s) {
        return FindPiece(BoardOf(s), joining->column, joining->row) == joining->to;
    });
    EXPECT_EQ(FindPiece(BoardOf(screen), joining->column, joining->row), joining->to)
        << "the piece did not snap to its neighbour";

    // The right button turns it a quarter, about its top-left corner: the
    // marker in its middle moves from (82, 60) to (60, 82) in the piece.
    ASSERT_TRUE(m_desktop->Click(BoardToScreen(screen, joining->to + grip), 3));
    const QRect turnedMarker(joining->to + QPoint(kMarkerInPiece.y(), kMarkerInPiece.x()), QSize(kMarkerSide, kMarkerSide));
    screen = ShotWhen(QStringLiteral("turned"), [&](const QImage& s) {
        return FindMarker(BoardOf(s), joining->column, joining->row) == turnedMarker;
    });
    EXPECT_EQ(FindMarker(BoardOf(screen), joining->column, joining->row), turnedMarker) << "the piece did not turn";

    // "Trudność", then 400 pieces, then "Zatwierdź": the picture is cut into small pieces.
    const QImage beforeSettings = BoardOf(screen);
    ASSERT_TRUE(m_desktop->Click(OnScreen(screen, kDifficultyButton)));
    screen = ShotWhen(QStringLiteral("settings"), [&](const QImage& s) { return BoardOf(s) != beforeSettings; });
    ASSERT_NE(BoardOf(screen), beforeSettings) << "the settings panel did not open";
    ASSERT_TRUE(m_desktop->Click(BoardToScreen(screen, kFourHundredMark)));
    m_desktop->Shot(QStringLiteral("four-hundred-chosen"));
    ASSERT_TRUE(m_desktop->Click(BoardToScreen(screen, kConfirmButton)));
    screen = ShotWhen(QStringLiteral("four-hundred-pieces"),
                      [](const QImage& s) { return LongestCellColourRun(BoardOf(s)) < kLongRun; });
    EXPECT_LT(LongestCellColourRun(BoardOf(screen)), kLongRun) << "the board still shows easy-level pieces";
    EXPECT_GT(ShareNotEmpty(BoardOf(screen)), 0.3) << "too few pieces on the board";

    // The close button ends the program normally.
    ASSERT_TRUE(m_desktop->Click(OnScreen(screen, kCloseButton)));
    ASSERT_TRUE(m_game.waitForFinished(kStepTimeoutMs)) << "the program did not end";
    m_desktop->Shot(QStringLiteral("closed"));
    EXPECT_EQ(m_game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game.exitCode(), 0);
}

}  // namespace
}  // namespace tilora::e2e
