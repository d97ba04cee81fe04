// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The main window's see-through colour appears only in the banner's hole, and
// the window buttons are exact cut-outs of the banners they sit on.
#include <gtest/gtest.h>

#include <QRect>

#include "art/ItemImages.h"
#include "art/tests/ArtTestSupport.h"

namespace tilora {
namespace {

// qRgb sets alpha to 255, so a pixel must have its own alpha replaced before it is compared with
// this; IsKey does that.
constexpr QRgb kWindowKey = qRgb(221, 48, 134);

// Ignores alpha: a pixel of the key's colour counts as key even when it is partly or fully clear.
bool IsKey(QRgb p) { return qRgb(qRed(p), qGreen(p), qBlue(p)) == kWindowKey; }

TEST(WindowKey, OnlyTheBannerHoleHasIt) {
    // The two-point QRect includes both corners, so this is 51 columns by 58 rows: x 51 to 101 and
    // y 0 to 57.
    const QRect holeArea(QPoint(51, 0), QPoint(101, 57));
    for (const testkit::DecodedItem& item : testkit::AllPictures()) {
        // Both store and name must match, since item names such as zamknij0.bmp occur in both
        // stores.
        const bool banner = item.store == QLatin1String("Dane") && item.name == QLatin1String("tlo");
        int inHole = 0, elsewhere = 0;
        for (int y = 0; y < item.picture.height(); ++y)
            for (int x = 0; x < item.picture.width(); ++x)
                if (IsKey(item.picture.pixel(x, y))) ++(banner && holeArea.contains(x, y) ? inHole : elsewhere);
        EXPECT_EQ(elsewhere, 0) << qPrintable(item.store + " " + item.name);
        if (banner) {
            EXPECT_GT(inHole, 0) << "the banner needs its see-through hole";
        }
    }
}

TEST(WindowKey, HoleIsOneSolidShapeWithoutBlendedKeyPixels) {
    // Inside the hole the key is exact; its edge must not fade into the key,
    // so no neighbour of a key pixel is a near-miss of it.
    const QImage banner = LoadBitmapItem(testkit::MainWindowArt(), QStringLiteral("tlo"));
    // The hole's area widened by one pixel to the left, to the right and below, so that its outer
    // rim is checked too; above it there is no row to add.
    for (int y = 0; y <= 58; ++y)
        for (int x = 50; x <= 102; ++x) {
            const QRgb p = banner.pixel(x, y);
            if (IsKey(p)) continue;
            const int distance =
                std::abs(qRed(p) - 221) + std::abs(qGreen(p) - 48) + std::abs(qBlue(p) - 134);
            // The distance is the sum of the three channel differences: (221, 49, 134) gives 1 and
            // (225, 52, 138) gives 12, and both fail; 13 is the least that passes.
            EXPECT_GT(distance, 12) << "near-key pixel at " << x << "," << y;
        }
}

// The area is in the banner's own pixels and includes both corners: x 969 to 1017 and y 0 to 49
// make a 49 by 50 button.
struct CutOut {
    const char* store;
    const char* button;
    const char* banner;
    QRect area;
};

TEST(WindowButtons, NormalPicturesAreExactCopiesOfTheirBanners) {
    const CutOut cases[] = {
        {"Dane", "zamknij0.bmp", "tlo", QRect(QPoint(969, 0), QPoint(1017, 49))},
        {"Dane", "minimalizuj0.bmp", "tlo", QRect(QPoint(969, 51), QPoint(1017, 100))},
        {"Grafika", "zamknij0.bmp", "gora.bmp", QRect(QPoint(596, 0), QPoint(643, 47))},
    };
    for (const CutOut& c : cases) {
        Store& store = QLatin1String(c.store) == QLatin1String("Dane") ? testkit::MainWindowArt() : testkit::GalleryWindowArt();
        const QImage button = LoadBitmapItem(store, QString::fromLatin1(c.button));
        const QImage banner = LoadBitmapItem(store, QString::fromLatin1(c.banner));
        // Both sides go to RGB32 so that only the visible colours are compared, not the pixel
        // format each file was stored in. QImage equality also covers the size, so a button larger
        // or smaller than its area fails.
        EXPECT_EQ(button.convertToFormat(QImage::Format_RGB32),
                  banner.copy(c.area).convertToFormat(QImage::Format_RGB32))
            << c.store << " " << c.button;
    }
}

TEST(WindowButtons, LitPicturesDifferFromNormalOnes) {
    const std::pair<Store*, const char*> cases[] = {
        {&testkit::MainWindowArt(), "zamknij"}, {&testkit::MainWindowArt(), "minimalizuj"}, {&testkit::GalleryWindowArt(), "zamknij"}};
    for (const auto& [store, control] : cases) {
        const QImage normal = LoadBitmapItem(*store, QString::fromLatin1(control) + QStringLiteral("0.bmp"));
        const QImage lit = LoadBitmapItem(*store, QString::fromLatin1(control) + QStringLiteral("1.bmp"));
        // Without equal sizes the next check would pass for a mere difference in size, not in the
        // picture.
        EXPECT_EQ(normal.size(), lit.size()) << control;
        EXPECT_NE(normal.convertToFormat(QImage::Format_RGB32), lit.convertToFormat(QImage::Format_RGB32)) << control;
    }
}

}  // namespace
}  // namespace tilora
