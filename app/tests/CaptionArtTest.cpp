#include <gtest/gtest.h>

#include "app/captions/CaptionArt.h"
#include "app/MainWindowArtItems.h"
#include "app/MainWindowLayout.h"
#include "app/tests/WindowFixture.h"
#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "common/widgets/Fonts.h"

namespace tilora {
namespace {

// The largest difference of one channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32), pb = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0) continue;  // see-through: its colour is never shown
            for (const int d : {qAlpha(p) - qAlpha(q), qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

// The program carries what the code draws: the store is made anew whenever
// the drawing code or a text changes, and reads back whole.
TEST(CaptionArt, TheCarriedPicturesAreTheTextsAsDrawnNow) {
    InstallFontSubstitutes();
    Store carried;
    LoadEmbeddedStore(QStringLiteral(":/tilora/app/captions.store"), carried);
    Store art;
    LoadMainWindowArt(art);
    const auto drawn = captions::DrawAllCaptions(LoadBitmapItem(art, items::kBlankToolButton));
    ASSERT_EQ(carried.StoredItems().Count(), int(drawn.size()));
    for (const auto& caption : drawn) {
        SCOPED_TRACE(caption.item.toStdString());
        const QImage picture = caption.picture.hasAlphaChannel() ? LoadPngItem(carried, caption.item)
                                                                 : LoadBitmapItem(carried, caption.item);
        ASSERT_EQ(picture.size(), caption.picture.size());
        // A half-covered pixel may round by one on its way through the PNG's unpremultiplied form.
        EXPECT_LE(LargestDifference(picture, caption.picture), 1);
    }
}

TEST(CaptionArt, ThePreviewCaptionIsCentredAtTheTopAndSharpAtTwiceTheDensity) {
    InstallFontSubstitutes();
    // Letters this small cover few pixels whole: ink is what is nearer the light
    // caption colour than the box's red.
    const auto isInk = [](const QColor& c) { return c.green() > (layout::kThumbnailCaptionColour.green() + layout::kPreviewBoxColour.green()) / 2; };
    const auto countInk = [&](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += isInk(image.pixelColor(x, y));
        return count;
    };
    const QImage unit = captions::DrawThumbnailCaption(1);
    const QImage dense = captions::DrawThumbnailCaption(2);
    ASSERT_EQ(unit.size(), layout::kThumbnailCaptionRect.size());
    ASSERT_EQ(dense.size(), layout::kThumbnailCaptionRect.size() * 2);
    EXPECT_EQ(dense.devicePixelRatio(), 2);

    int first = unit.width(), last = -1;
    for (int y = 0; y < unit.height(); ++y)
        for (int x = 0; x < unit.width(); ++x) {
            if (unit.pixelColor(x, y) == layout::kPreviewBoxColour) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    EXPECT_GT(countInk(unit), 10);
    EXPECT_LE(std::abs(first - (unit.width() - 1 - last)), 2) << "centred across";

    // Drawn anew at twice the size, not the small drawing doubled.
    QImage doubled = unit.scaled(unit.size() * 2).convertToFormat(dense.format());
    doubled.setDevicePixelRatio(2);
    EXPECT_NE(dense, doubled);
    EXPECT_GT(countInk(dense), 3 * countInk(unit));
}

}  // namespace
}  // namespace tilora
