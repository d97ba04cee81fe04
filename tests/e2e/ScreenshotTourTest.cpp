// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A short tour of the real program under X that keeps pictures of its window
// for the software catalogue (the AppStream screenshots): a picture of the
// demo gallery cut into pieces, the enlarged preview under the mouse, and the
// settings panel. Each is checked to show what it should, and kept, cut to the
// window with its see-through hole left transparent, in WINDOW_SHOTS.
#include <gtest/gtest.h>

#include <QDir>

#include <optional>

#include "art/ItemImages.h"
#include "art/tests/LoadedStores.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/OpenDialog.h"
#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

const QString kTourPicture = QStringLiteral(TILORA_SITE_DIR "/tapetki/rakieta.jpg");
constexpr int kStartTimeoutMs = 90000;
constexpr double kCoveredBoard = 0.3;

// The window cut out of a screenshot, its see-through pixels (those of the
// banner artwork in the key colour) made transparent.
QImage WindowPicture(const QImage& screen) {
    static const QImage banner =
        LoadBitmapItem(testkit::MainWindowArt(), QStringLiteral("tlo")).convertToFormat(QImage::Format_RGB32);
    QImage window = screen.copy(QRect(WindowCornerOnX(screen), kWindowSize)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            if (banner.pixel(x, y) == kKeyColour) window.setPixel(x, y, qRgba(0, 0, 0, 0));
    return window;
}

class ScreenshotTour : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        ASSERT_TRUE(QFile::exists(kTourPicture)) << "the demo gallery is not built";
        QDir(QStringLiteral(WINDOW_SHOTS)).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(WINDOW_SHOTS)));
        m_desktop.emplace(QStringLiteral(TOUR_ARTIFACTS));

        m_game.emplace(GameProcess::OnX());
        ASSERT_TRUE(m_game->Started());
    }

    void Keep(const QImage& screen, const QString& name) {
        EXPECT_TRUE(WindowPicture(screen).save(QDir(QStringLiteral(WINDOW_SHOTS)).filePath(name + ".png")));
    }

    std::optional<Desktop> m_desktop;
    std::optional<GameProcess> m_game;
};

TEST_F(ScreenshotTour, PuzzlePreviewAndSettings) {
    QImage screen = m_desktop->ShotWhen(
        QStringLiteral("started"), [](const QImage& s) { return ShareNotEmpty(BoardOf(s)) < 0.01; }, kStartTimeoutMs);
    const QPoint corner = WindowCornerOnX(screen);
    const QString opened =
        OpenThroughDialog(*m_desktop, m_game->Process().processId(), corner + kOpenButton, kTourPicture);
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();

    screen = m_desktop->ShotWhen(
        QStringLiteral("pieces"), [](const QImage& s) { return ShareNotEmpty(BoardOf(s)) > kCoveredBoard; });
    ASSERT_GT(ShareNotEmpty(BoardOf(screen)), kCoveredBoard) << "the picture was not cut into pieces";
    // A click on the empty board closes any popup the dialog may have left open.
    ASSERT_TRUE(m_desktop->Click(corner + kBoardInWindow + EmptySpot(BoardOf(screen))));
    const QImage puzzle = m_desktop->Shot(QStringLiteral("puzzle"));
    Keep(puzzle, QStringLiteral("01-puzzle"));

    // The mouse over the thumbnail shows the whole picture large over the board.
    const QRect enlarged = kEnlargedPreview.translated(corner);
    ASSERT_TRUE(m_desktop->MoveTo(corner + kPreviewThumbnail));
    screen = m_desktop->ShotWhen(
        QStringLiteral("preview"), [&](const QImage& s) { return s.copy(enlarged) != puzzle.copy(enlarged); });
    ASSERT_NE(screen.copy(enlarged), puzzle.copy(enlarged)) << "the enlarged preview did not show";
    Keep(screen, QStringLiteral("02-preview"));

    // "Trudność" opens the settings over the board.
    ASSERT_TRUE(m_desktop->MoveTo(corner + kBannerGrip));
    const QImage board = BoardOf(m_desktop->ShotWhen(
        QStringLiteral("preview-gone"), [&](const QImage& s) { return s.copy(enlarged) == puzzle.copy(enlarged); }));
    ASSERT_TRUE(m_desktop->Click(corner + kDifficultyButton));
    screen = m_desktop->ShotWhen(
        QStringLiteral("settings"), [&](const QImage& s) { return BoardOf(s) != board; });
    ASSERT_NE(BoardOf(screen), board) << "the settings panel did not open";
    Keep(screen, QStringLiteral("03-settings"));
}

}  // namespace
}  // namespace tilora::e2e
