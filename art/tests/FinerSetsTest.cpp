// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The 2x and 3x sets of both windows: the 1x set's pictures (the joint masks
// left out) drawn again at two and three times their size, the same drawings
// finer, with the banner's see-through key exactly where the 1x hole is, in
// blocks of the set's scale; and a picture between the sets scaled from the
// finer one.
#include <gtest/gtest.h>

#include <cmath>

#include "art/ArtSets.h"
#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "art/tests/ArtTestSupport.h"

namespace tilora {
namespace {

constexpr QRgb kWindowKey = qRgb(221, 48, 134);

bool IsKey(QRgb p) { return (p | 0xFF000000u) == kWindowKey; }

QImage Decoded(Store& store, const QString& name) {
    return name.endsWith(QLatin1String(".png")) ? LoadPngItem(store, name)
                                                : LoadBitmapItem(store, name).convertToFormat(QImage::Format_ARGB32);
}

// The mean difference per channel, alpha included, between the finer
// picture averaged over each block of scale x scale and the 1x picture.
double MeanDistance(const QImage& finer, const QImage& unit, int scale) {
    double sum = 0;
    for (int y = 0; y < unit.height(); ++y)
        for (int x = 0; x < unit.width(); ++x) {
            double channels[4] = {};
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb p = finer.pixel(x * scale + dx, y * scale + dy);
                    channels[0] += qRed(p), channels[1] += qGreen(p), channels[2] += qBlue(p), channels[3] += qAlpha(p);
                }
            const QRgb u = unit.pixel(x, y);
            const int n = scale * scale;
            sum += std::abs(channels[0] / n - qRed(u)) + std::abs(channels[1] / n - qGreen(u)) +
                   std::abs(channels[2] / n - qBlue(u)) + std::abs(channels[3] / n - qAlpha(u));
        }
    return sum / (4.0 * unit.width() * unit.height());
}

struct SetCase {
    const char* store;
    int scale;
};

const SetCase kSets[] = {{"dane", 2}, {"dane", 3}, {"grafika", 2}, {"grafika", 3}};

TEST(FinerSets, HoldTheUnitSetsPicturesAtTheirScaleDrawnFiner) {
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(testing::Message() << c.store << " at " << c.scale << "x");
        Store unit, finer;
        LoadEmbeddedStore(EmbeddedArtResource(ArtStoreFileName(QLatin1String(c.store), 1)), unit);
        LoadEmbeddedStore(EmbeddedArtResource(ArtStoreFileName(QLatin1String(c.store), c.scale)), finer);
        int expected = 0;
        for (int i = 0; i < unit.StoredItems().Count(); ++i) {
            const StoreItem& item = *unit.ItemAt(i);
            if (item.Name().length() == 8 && item.Name().endsWith(QLatin1String(".png")) &&
                item.Name() != QLatin1String("logo.png"))
                continue;  // a joint mask, such as "lb11.png": 1x only
            ASSERT_LT(expected, finer.StoredItems().Count());
            EXPECT_EQ(finer.ItemAt(expected)->Name(), item.Name());
            EXPECT_EQ(finer.ItemAt(expected)->FileName(), item.FileName());
            const QImage small = Decoded(unit, item.Name());
            const QImage large = Decoded(finer, item.Name());
            EXPECT_EQ(large.size(), small.size() * c.scale) << qPrintable(item.Name());
            const double distance = MeanDistance(large, small, c.scale);
            EXPECT_LT(distance, 6.0) << qPrintable(item.Name());
            ++expected;
        }
        EXPECT_EQ(finer.StoredItems().Count(), expected);
    }
}

TEST(FinerSets, TheBannersKeyIsTheUnitHoleInBlocksAndNothingElse) {
    Store& unit = testkit::MainWindowArt();
    const QImage hole = LoadBitmapItem(unit, QStringLiteral("tlo"));
    for (const int scale : {2, 3}) {
        Store finer;
        LoadEmbeddedStore(EmbeddedArtResource(ArtStoreFileName(QStringLiteral("dane"), scale)), finer);
        for (int i = 0; i < finer.StoredItems().Count(); ++i) {
            const QString name = finer.ItemAt(i)->Name();
            const QImage picture = Decoded(finer, name);
            const bool banner = name == QLatin1String("tlo");
            int mismatches = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const bool inHole = banner && IsKey(hole.pixel(x / scale, y / scale));
                    mismatches += IsKey(picture.pixel(x, y)) != inHole;
                }
            EXPECT_EQ(mismatches, 0) << qPrintable(name) << " at " << scale << "x";
        }
    }
}

// Between the sets a picture is the finer set's scaled down, sized to cover
// its place; at a set's own scale it is that set's picture itself.
TEST(ArtSets, APictureIsTakenFromTheSetOfItsRatioOrScaledFromTheNextFinerOne) {
    Store unitSet;
    LoadMainWindowArt(unitSet);
    ArtSets sets(unitSet, QStringLiteral("dane"));
    const struct {
        qreal ratio;
        int set;
        QSize device;
    } cases[] = {
        {0.78, 1, {39, 39}}, {1.0, 1, {49, 50}},    {1.25, 2, {62, 63}},  {1.5, 2, {74, 75}},
        {2.0, 2, {98, 100}}, {2.5, 3, {123, 125}}, {3.0, 3, {147, 150}}, {4.0, 3, {196, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        EXPECT_EQ(ArtScaleFor(c.ratio), c.set);
        const QImage button = sets.Bitmap(QStringLiteral("zamknij0.bmp"), c.ratio);
        EXPECT_EQ(button.size(), c.device);
        EXPECT_EQ(button.devicePixelRatio(), c.ratio);
        if (c.ratio == c.set) {
            EXPECT_EQ(button, LoadBitmapItem(sets.Set(c.set), QStringLiteral("zamknij0.bmp")));
        }
    }
}

// The tick boxes lose their white corner colour before they are scaled, so
// no pale fringe is blended in at their edges.
TEST(ArtSets, AKeyedPictureIsClearWhereItsCornerColourWasAndScalesWithoutAFringe) {
    Store unitSet;
    LoadMainWindowArt(unitSet);
    ArtSets sets(unitSet, QStringLiteral("dane"));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage box = sets.KeyedBitmap(QStringLiteral("nie.bmp"), ratio);
        EXPECT_EQ(qAlpha(box.pixel(0, box.height() - 1)), 0) << ratio;
        int pale = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const QRgb p = qUnpremultiply(box.pixel(x, y));
                pale += qAlpha(p) > 0 && qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
            }
        EXPECT_EQ(pale, 0) << "white blended into the edge at " << ratio;
    }
}

}  // namespace
}  // namespace tilora
