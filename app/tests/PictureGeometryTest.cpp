// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include "app/BannerArt.h"
#include "app/MainWindow.h"
#include "app/WholeOnScreen.h"
#include "common/widgets/SkinImage.h"

namespace tilora {
namespace {

// Checks the calculations behind the window's scale, the placing of pictures, the see-through mask
// and the clearing of key pixels. Each test passes small, hand-made sizes or images straight to
// one function, so no window or artwork is needed and every expected value can be worked out by
// hand.
constexpr QSize kWindow(1018, 764);  // the main window's size

// The factor that fits the 1018 x 764 window into a usable area, in whole
// thousandths rounded down; never above 1.
TEST(FittingScale, ShrinksTheWindowEvenlyUntilItFitsTheUsableArea) {
    const struct {
        const char* screen;
        QSize available;
        double scale;
    } cases[] = {
        {"1024 x 600", {1024, 600}, 0.785},
        {"1280 x 720 less a 40-px panel", {1280, 680}, 0.890},
        {"1366 x 768 less a 40-px panel", {1366, 728}, 0.952},
        {"800 x 1280, upright", {800, 1280}, 0.785},
        {"exactly the window", {1018, 764}, 1},
        {"1920 x 1080", {1920, 1080}, 1},
    };
    // The tighter side decides: 1366 x 728 gives 728 / 764 = 0.9529, cut to 0.952. Rounding up to
    // 0.953 would make the window 728.1 high, too tall for the area.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FittingScale(c.available, kWindow), c.scale) << c.screen;
}

// Every result starts at (0,0), so pictures are not centred. For 2000 x 100 the width limits: 100
// * 98 / 2000 = 4.9 gives a height of 4. Unscaled ignores the box and may reach beyond it.
TEST(PictureRect, PlacesThePictureByItsFit) {
    const struct {
        QSize picture, box;
        PictureFit fit;
        QRect place;
    } cases[] = {
        {{840, 620}, {98, 72}, PictureFit::Proportional, {0, 0, 98, 72}},
        {{620, 840}, {98, 72}, PictureFit::Proportional, {0, 0, 53, 72}},
        {{2000, 100}, {98, 72}, PictureFit::Proportional, {0, 0, 98, 4}},
        {{50, 40}, {98, 72}, PictureFit::Proportional, {0, 0, 50, 40}},  // never enlarged
        {{840, 620}, {418, 308}, PictureFit::Stretch, {0, 0, 418, 308}},
        {{10, 10}, {418, 308}, PictureFit::Stretch, {0, 0, 418, 308}},
        {{102, 32}, {40, 40}, PictureFit::Unscaled, {0, 0, 102, 32}},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureRect(c.picture, c.box, c.fit), c.place);
}

TEST(SeeThroughMask, LeavesOutExactlyTheKeyColouredBannerPixels) {
    const QColor key(221, 48, 134);
    QImage banner(4, 2, QImage::Format_RGB32);
    banner.fill(QColor(10, 20, 30));
    banner.setPixelColor(1, 0, key);
    banner.setPixelColor(2, 0, key);
    banner.setPixelColor(3, 1, key);
    banner.setPixelColor(0, 1, QColor(221, 48, 135));  // one step off the key: stays

    // The banner lies at (1,1), so its key pixels (1,0), (2,0) and (3,1) become holes at (2,1),
    // (3,1) and (4,2); the area around the banner stays whole.
    const QRegion mask = SeeThroughMask(QSize(6, 4), banner, QPoint(1, 1), key);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool hole = (y == 1 && (x == 2 || x == 3)) || (y == 2 && x == 4);
            EXPECT_EQ(mask.contains(QPoint(x, y)), !hole) << x << "," << y;
        }
}

TEST(ClearKeyPixels, MakesExactlyTheKeyColouredPixelsTransparent) {
    const QColor key(221, 48, 134);
    const QColor nearKey(221, 48, 135);
    // This format has no alpha channel, so the function must also change the format of the image
    // it is given for alpha 0 to be read back.
    QImage banner(3, 1, QImage::Format_RGB32);
    banner.setPixelColor(0, 0, key);
    banner.setPixelColor(1, 0, nearKey);
    banner.setPixelColor(2, 0, QColor(10, 20, 30));

    ClearKeyPixels(banner, key);
    EXPECT_EQ(banner.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(banner.pixelColor(1, 0), nearKey);
    EXPECT_EQ(banner.pixelColor(2, 0), QColor(10, 20, 30));
}

}  // namespace
}  // namespace tilora
