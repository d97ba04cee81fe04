// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The main window on a screen scaled by 2 (run with QT_SCALE_FACTOR=2): twice
// as large in device pixels, its skin drawn at the device resolution (not the
// 1x art enlarged), at 1.5 too, with no key colour and no black at the
// holes' edges, and every place and mouse rule unchanged in logical pixels.
#include <QTest>
#include <QWindow>

#include <cmath>

#include "app/MainWindowLayout.h"
#include "app/tests/WindowFixture.h"
#include "common/tests/DeviceDetail.h"

namespace tilora {
namespace {

constexpr qreal kScale = 2;

using HighDpi = WindowTest;

using testkit::FlatBlockShare;
using testkit::MeanDistanceFromUnit;
using testkit::RenderedAt;

// The window as the screen shows it.
QImage AtScreenScale(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Whether the screen shows a device pixel of a window at `ratio`: Qt cuts
// the logical mask into device pixels by their centres.
bool Shown(const QRegion& mask, int x, int y, qreal ratio) {
    return mask.contains(QPoint(int(std::floor((x + 0.5) / ratio)), int(std::floor((y + 0.5) / ratio))));
}

struct SkinPart {
    const char* what;
    QRect area;  // in the window, logical pixels
};

const SkinPart kSkinParts[] = {
    {"the banner with its title", QRect(0, 0, 558, 70)},
    {"the tool button captions", QRect(124, 70, 424, 32)},
    {"the logo", QRect(697, 30, 252, 72)},
    {"the close button", QRect(969, 0, 49, 50)},
    {"the minimise button", QRect(969, 51, 49, 50)},
    {"the side strip", QRect(0, 102, 53, 662)},
};

TEST_F(HighDpi, TheSkinIsDrawnAtTheDeviceResolutionNotEnlarged) {
    ASSERT_EQ(window->windowHandle()->devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(window->size(), QSize(1018, 764));
    // The same window drawn at one device pixel a logical pixel first: the 1x
    // art, as on a screen of that scale; back on this screen it is drawn anew.
    const QImage unit = RenderedAt(*window, 1);
    const QImage scaled = AtScreenScale(*window);
    ASSERT_EQ(scaled.size(), QSize(1018, 764) * kScale);
    for (const SkinPart& part : kSkinParts) {
        const double flat = FlatBlockShare(scaled, part.area, window->mask());
        const double distance = MeanDistanceFromUnit(scaled, unit, part.area, window->mask());
        printf("%-28s flat 2x2 blocks %5.1f%%, mean distance from 1x %.1f\n", part.what, 100 * flat, distance);
        EXPECT_LT(flat, 0.6) << part.what << ": a 1x picture enlarged has every block flat";
        EXPECT_LT(distance, 12.0) << part.what << ": the 2x drawing is the 1x one, finer";
    }
    // The captions' strokes: most blocks along their edges are not flat.
    const QRect caption(140, 78, 80, 16);  // "Pobierz"
    const double flatCaption = FlatBlockShare(scaled, caption, QRegion(caption));
    printf("%-28s flat 2x2 blocks %5.1f%%\n", "the caption \"Pobierz\"", 100 * flatCaption);
    EXPECT_LT(flatCaption, 0.5);
}

TEST_F(HighDpi, TheSettingsPanelIsDrawnAtTheDeviceResolution) {
    SettingsPanel* panel = window->EnsureSettingsPanel();
    panel->Open(window->size(), CutSettings{1, false});
    const QImage scaled = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(scaled.size(), panel->size() * kScale);
    const QImage unit = RenderedAt(*panel, 1);
    const SkinPart parts[] = {{"the panel's art", QRect(QPoint(0, 0), panel->size())},
                              {"a tick box", QRect(257, 48, 40, 40)}};
    for (const SkinPart& part : parts) {
        const double flat = FlatBlockShare(scaled, part.area, QRegion(part.area));
        printf("%-28s flat 2x2 blocks %5.1f%%\n", part.what, 100 * flat);
        EXPECT_LT(flat, 0.6) << part.what;
        EXPECT_LT(MeanDistanceFromUnit(scaled, unit, part.area, QRegion(part.area)), 12.0) << part.what;
    }
}

bool NearKey(QRgb p) { return std::abs(qRed(p) - 221) + std::abs(qGreen(p) - 48) + std::abs(qBlue(p) - 134) <= 40; }
bool Black(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) <= 30; }

// At every ratio the skin is drawn at (those between the sets are the finer
// set scaled down, below 1 the 1x set), each pixel of the banner that the
// screen shows around the holes is opaque and carries neither the key colour
// (smooth scaling blends it into its neighbours) nor black (a clear pixel
// where the mask shows one, as a compositor shows it).
TEST_F(HighDpi, NoKeyColourAndNoBlackSurviveAtTheHolesEdgesAtAnyRatio) {
    const QRect aroundHoles(40, 0, 75, 70);  // the hole lies within columns 51 to 101, rows 0 to 57
    const QRegion mask = window->mask();
    ASSERT_NE(mask, QRegion(window->rect()));
    QWidget* banner = Control(QStringLiteral("banner"));
    for (const qreal ratio : {0.78, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        QImage image(banner->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        banner->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int shown = 0, hidden = 0, unclear = 0, keyed = 0, black = 0;
        for (int y = int(aroundHoles.top() * ratio); y < int((aroundHoles.bottom() + 1) * ratio); ++y)
            for (int x = int(aroundHoles.left() * ratio); x < int((aroundHoles.right() + 1) * ratio); ++x) {
                const QRgb p = image.pixel(x, y);
                if (!Shown(mask, x, y, ratio)) {
                    ++hidden;
                    continue;
                }
                ++shown;
                unclear += qAlpha(p) != 255;
                keyed += NearKey(p);
                black += Black(p);
            }
        EXPECT_GT(shown, 0) << ratio;
        EXPECT_GT(hidden, 0) << ratio;
        EXPECT_EQ(unclear, 0) << "see-through pixels the mask shows at " << ratio;
        EXPECT_EQ(keyed, 0) << "near-key pixels at " << ratio;
        EXPECT_EQ(black, 0) << "black pixels at " << ratio;
    }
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
