// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The whole window shown shrunk on a small screen: its size and holes follow
// the shrink, the pointer and presses at the shrunk places reach its
// controls, the keys reach it, its window buttons act on the window the
// screen shows, and a solved puzzle shows no seam.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTest>

#include <cmath>

#include "app/SettingsPanel.h"
#include "board/BoardPanel.h"
#include "app/WholeOnScreen.h"
#include "app/tests/WindowFixture.h"
#include "common/widgets/OnScreenWindow.h"

namespace tilora {
namespace {

constexpr double kScale = 0.785;  // a 1024 x 600 screen's
constexpr int kSettleMs = 10000;  // generous on a busy machine

QPoint Shrunk(QPoint inWindow) {
    return {int(std::lround(inWindow.x() * kScale)), int(std::lround(inWindow.y() * kScale))};
}

class ScaledWindow : public testing::Test {
protected:
    void SetUp() override {
        LoadMainWindowArt(artStore);
        game = std::make_unique<PuzzleGame>(artStore);
        windowHeld = std::make_unique<MainWindow>(*game, artStore);
        host = std::make_unique<ScaledWindowHost>(window(), kScale);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    void Click(QPoint inWindow) {
        QTest::mouseClick(host->viewport(), Qt::LeftButton, {}, Shrunk(inWindow));
        QCoreApplication::processEvents();
    }

    MainWindow& window() { return *windowHeld; }

    Store artStore;
    std::unique_ptr<PuzzleGame> game;
    std::unique_ptr<MainWindow> windowHeld;
    std::unique_ptr<ScaledWindowHost> host;  // goes first: it hands the window back
};

TEST_F(ScaledWindow, IsTheWholeWindowShrunkWithItsHoles) {
    EXPECT_EQ(host->size(), QSize(799, 599));
    EXPECT_EQ(OnScreenWindow(Find(window(), QStringLiteral("closeButton"))), host.get());
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Tilora"));
    // A point well inside the banner's hole (the window's mask leaves out
    // it and its neighbours) is left out of the shrunk window too.
    const QRegion holes = QRegion(window().rect()) - window().mask();
    std::optional<QPoint> inside;
    for (const QRect& run : holes)
        for (int x = run.left(); x <= run.right() && !inside; ++x) {
            const QPoint p(x, run.top());
            if (holes.contains(QRect(p - QPoint(3, 3), QSize(7, 7)))) inside = p;
        }
    ASSERT_TRUE(inside) << "the banner has no hole";
    EXPECT_FALSE(host->mask().contains(Shrunk(*inside))) << "the hole is shut in the shrunk window";
    EXPECT_TRUE(host->mask().contains(Shrunk(QPoint(500, 400)))) << "the board is cut out of the shrunk window";
}

TEST_F(ScaledWindow, ThePointerOverTheShrunkThumbnailShowsTheEnlargedPreview) {
    QTest::mouseMove(host->viewport(), Shrunk(QPoint(300, 400)));  // over the board first
    QTest::mouseMove(host->viewport(), Shrunk(QPoint(609, 64)));   // the thumbnail, 560..658 x 28..100
    QCoreApplication::processEvents();
    EXPECT_TRUE(Find(window(), QStringLiteral("enlargedPreviewBox"))->isVisible());
    QTest::mouseMove(host->viewport(), Shrunk(QPoint(300, 400)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Find(window(), QStringLiteral("enlargedPreviewBox"))->isVisible());
}

TEST_F(ScaledWindow, PressesAtTheShrunkPlacesReachTheControls) {
    Click(QPoint(497, 86));  // "Trudność", 446..548 x 70..102
    const auto* panel = window().findChild<SettingsPanel*>(QStringLiteral("settingsPanel"));
    ASSERT_NE(panel, nullptr) << "the settings panel was not made";
    EXPECT_TRUE(panel->isVisible()) << "a press on the shrunk button did not open the settings panel";
}

// The keys reach the window through the view: Ctrl+V pastes a picture as
// the puzzle, and Escape closes the settings panel.
TEST_F(ScaledWindow, TheKeysReachTheShrunkWindow) {
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && BoardPicture(QColor(20, 160, 40)).save(&buffer, "PNG"));
    auto* contents = new QMimeData;
    contents->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(contents);
    QTest::keyClick(host->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(game->HasPuzzle()) << "Ctrl+V did not reach the window";

    Click(QPoint(497, 86));  // "Trudność"
    const auto* panel = window().findChild<SettingsPanel*>(QStringLiteral("settingsPanel"));
    ASSERT_TRUE(panel && panel->isVisible());
    QTest::keyClick(host->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible()) << "Escape did not reach the window";
}

TEST_F(ScaledWindow, WindowButtonsMinimiseAndCloseTheShownWindow) {
    Click(QPoint(993, 76));  // minimise, 969..1017 x 51..100
    EXPECT_TRUE(host->windowState() & Qt::WindowMinimized);
    host->showNormal();
    Click(QPoint(993, 25));  // close, 969..1017 x 0..49
    EXPECT_FALSE(host->isVisible()) << "the close button did not close the shown window";
}

// A picture in greys, varied from pixel to pixel, with no red of its own.
QImage GreyPicture() {
    QImage picture(840, 620, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int grey = 40 + (3 * x + 5 * y) % 170;
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return picture;
}

// A puzzle solved in the shrunk window shows its picture shrunk as one: no
// piece's edge blends with the board's red between joined pieces, at any
// level. The picture's own edge, which the shrink blends with the board
// round it, is left out.
TEST_F(ScaledWindow, ASolvedPuzzleShowsNoBoardBetweenItsPieces) {
    struct Level { int level, cellWidth, cellHeight; };
    const Level levels[] = {{1, 168, 124}, {2, 84, 62}, {3, 42, 31}};
    constexpr QPoint kSolvedAt(61, 23);  // the picture's top-left corner on the board
    constexpr int kRedTint = 8;          // red above green and blue: the board's red shows
    const auto* board = Find<BoardPanel>(window(), QStringLiteral("board"));
    ASSERT_NE(board, nullptr);
    const QPoint corner = board->mapTo(&window(), kSolvedAt);
    const QRect inside = QRect(Shrunk(corner), Shrunk(corner + QPoint(840, 620))).adjusted(2, 2, -3, -3);
    // What the screen shows, once its picture's middle is grey (the solved
    // puzzle) or not (the bare board).
    QImage shown;
    const auto shows = [&](bool grey) {
        return QTest::qWaitFor([&] {
            shown = host->screen()->grabWindow(host->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb middle = shown.isNull() ? 0 : shown.pixel(inside.center());
            return (qRed(middle) == qGreen(middle) && qGreen(middle) == qBlue(middle)) == grey;
        }, kSettleMs);
    };
    for (const Level& l : levels) {
        game->ApplySettings({l.level, false});
        game->NewPuzzle(GreyPicture());
        PuzzleBoard& pieces = game->Board();
        const auto placeAll = [&](auto place) {
            for (const auto& piece : pieces.Pieces()) pieces.MovePiece(*piece, place(*piece));
            Find<BoardPanel>(window(), QStringLiteral("board"))->update();
        };
        placeAll([](const Piece&) { return QPoint(3000, 3000); });
        ASSERT_TRUE(shows(false)) << "the bare board never showed, level " << l.level;
        placeAll([&](const Piece& piece) {
            return kSolvedAt + QPoint(piece.Column() * l.cellWidth - 10, piece.Row() * l.cellHeight - 10);
        });
        ASSERT_TRUE(shows(true)) << "the solved puzzle never showed, level " << l.level;
        int tinted = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb p = shown.pixel(x, y);
                tinted += qRed(p) - std::max(qGreen(p), qBlue(p)) > kRedTint;
            }
        EXPECT_EQ(tinted, 0) << "level " << l.level;
    }
}

}  // namespace
}  // namespace tilora
