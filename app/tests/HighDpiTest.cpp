// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The main window on a screen scaled by 2 (run with QT_SCALE_FACTOR=2): twice
// as large in device pixels, its artwork cleanly doubled, its live text drawn
// at the full resolution, and every place and mouse rule unchanged in
// logical pixels.
#include <QTest>
#include <QWindow>

#include "app/MainWindowLayout.h"
#include "app/tests/WindowFixture.h"

namespace tilora {
namespace {

constexpr qreal kScale = 2;

using HighDpi = WindowTest;

// The window as the screen shows it, and drawn at one device pixel per logical pixel.
QImage AtScreenScale(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
QImage AtUnitScale(QWidget& window) {
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    return image;
}

// Whether every device pixel of a logical area repeats the unit-scale pixel
// it stands for. The holes are left out: nothing of the window is shown there.
bool DoubledExactly(const QImage& unit, const QImage& scaled, const QRect& area, const QRegion& shown) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!shown.contains(QPoint(x, y))) continue;
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx)
                    if (scaled.pixel(x * kScale + dx, y * kScale + dy) != unit.pixel(x, y)) return false;
        }
    return true;
}

TEST_F(HighDpi, TheWindowIsTwiceAsLargeInDevicePixelsWithItsArtworkCleanlyDoubled) {
    ASSERT_EQ(window->windowHandle()->devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(window->size(), QSize(1018, 764));
    const QImage scaled = AtScreenScale(*window);
    EXPECT_EQ(scaled.size(), QSize(1018, 764) * kScale);

    // The banner (title and logo painted into it), the strip and the tool
    // buttons are pictures: each logical pixel becomes a clean 2 x 2 block.
    const QImage unit = AtUnitScale(*window);
    const QRect bannerLeftOfPreview(layout::kBannerRect.topLeft(), QPoint(layout::kThumbnailBoxRect.left() - 1, layout::kBannerRect.bottom()));
    for (const QRect& art : {bannerLeftOfPreview, layout::kSideStripRect, layout::kOpenButtonRect, layout::kCloseButtonRect})
        EXPECT_TRUE(DoubledExactly(unit, scaled, art, window->mask())) << art.x() << "," << art.y();

    // The preview's caption is live text: drawn anew at the full resolution, not doubled.
    const QWidget* captionLabel = Control(QStringLiteral("thumbnailCaption"));
    const QRect caption(captionLabel->mapTo(window.get(), QPoint(0, 0)), captionLabel->size());
    EXPECT_FALSE(DoubledExactly(unit, scaled, caption, window->mask()));
}

TEST_F(HighDpi, HolesAndMouseRulesKeepTheirLogicalPlaces) {
    // The see-through mask is the same logical region as at unit scale.
    const QRegion mask = window->mask();
    EXPECT_TRUE(mask.contains(QRect(QPoint(0, layout::kBannerRect.bottom() + 1), layout::kBoardRect.bottomRight())));
    EXPECT_LT(mask.boundingRect().top(), layout::kBannerRect.bottom());
    EXPECT_NE(mask, QRegion(window->rect()));

    // A banner drag moves the window by the mouse's way in logical pixels.
    // Mouse events go to screen places, given in the window's coordinates as it stands.
    QWindow* handle = window->windowHandle();
    const auto at = [&](QPoint global) {
        QCoreApplication::processEvents();
        return global - handle->position();
    };
    const QPoint start = window->pos();
    const QPoint grip = handle->position() + QPoint(400, 20);
    QTest::mousePress(handle, Qt::LeftButton, {}, at(grip));
    QTest::mouseMove(handle, at(grip + QPoint(-25, 40)));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(grip + QPoint(-25, 40)));
    EXPECT_EQ(window->pos(), start + QPoint(-25, 40));

    // A piece dragged on the board follows the pointer pixel for pixel.
    BoardPanel& board = *BoardWidget();
    Game().NewPuzzle(BoardPicture(QColor(30, 140, 60)));
    const Piece& top = *Game().Board().Pieces().back();
    const QPoint pressed = top.Rect().center();
    ASSERT_EQ(Game().Board().PieceAt(pressed), &top);
    const QPoint onWindow = board.mapTo(window.get(), pressed);
    const QPoint before = top.Pos();
    QTest::mousePress(handle, Qt::LeftButton, {}, onWindow);
    QTest::mouseMove(handle, onWindow + QPoint(7, 5));
    EXPECT_EQ(top.Pos(), before + QPoint(7, 5));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, onWindow + QPoint(7, 5));

    // The settings panel opens from its button at its logical place.
    QTest::mouseClick(handle, Qt::LeftButton, {}, layout::kLevelButtonRect.center());
    const QWidget* panel = Control(QStringLiteral("settingsPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
}

}  // namespace
}  // namespace tilora
