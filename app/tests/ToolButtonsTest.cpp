// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/tests/WindowFixture.h"
#include "art/ItemImages.h"
#include "common/tests/NearColour.h"

namespace tilora {
namespace {

const QColor kCaption(244, 244, 244);
const QColor kHovered(255, 238, 23);
const QColor kShadow(14, 14, 14);

// Equal but for the rounding of a pixel that the letter covers almost whole.
constexpr int kCoverRounding = 3;

// Every pixel of the shadow has the caption one pixel up and left of it:
// the shadow is the caption moved one pixel right and down.
void ExpectShadowBelowRightOfCaption(const QImage& face, const QColor& caption) {
    const QImage pixels = face.convertToFormat(QImage::Format_RGB32);
    int shadow = 0;
    for (int y = 1; y < pixels.height(); ++y)
        for (int x = 1; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) == kShadow.rgb()) {
                ++shadow;
                EXPECT_TRUE(testkit::Near(pixels.pixelColor(x - 1, y - 1), caption, kCoverRounding)) << x << "," << y;
            }
    EXPECT_GT(shadow, 0);
}

// Columns of the face that differ from the blank face.
std::pair<int, int> InkColumns(const QImage& face, const QImage& blank) {
    const QImage a = face.convertToFormat(QImage::Format_RGB32), b = blank.convertToFormat(QImage::Format_RGB32);
    int first = a.width(), last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

using ToolButtons = WindowTest;

TEST_F(ToolButtons, CaptionsLightUpYellowWhileTheMouseIsOverThem) {
    const QImage blank = LoadBitmapItem(ArtStore(), "btn.bmp");
    ASSERT_EQ(CountColour(blank, kCaption) + CountColour(blank, kHovered) + CountColour(blank, kShadow), 0);

    for (const char* name : {"galleryButton", "openButton", "printButton", "levelButton"}) {
        auto* button = Control<SkinButton>(QLatin1String(name));
        SCOPED_TRACE(button->accessibleName().toStdString());
        const QImage normal = button->Picture();
        EXPECT_EQ(normal.size(), QSize(102, 32));
        EXPECT_GT(CountColour(normal, kCaption), 0);
        EXPECT_EQ(CountColour(normal, kHovered), 0);
        ExpectShadowBelowRightOfCaption(normal, kCaption);
        const auto [first, last] = InkColumns(normal, blank);
        // centred by its measured width; side bearings and the shadow shift the ink a little
        EXPECT_LE(std::abs(first - (101 - last)), 3) << "caption centred across";
        EXPECT_GT(first, 0) << "the caption fits its button";
        EXPECT_LT(last, 101) << "the caption fits its button";

        Enter(button);
        const QImage lit = button->Picture();
        EXPECT_GT(CountColour(lit, kHovered), 0);
        EXPECT_EQ(CountColour(lit, kCaption), 0);
        ExpectShadowBelowRightOfCaption(lit, kHovered);

        Leave(button);
        EXPECT_EQ(button->Picture(), normal);  // the face is painted afresh: no yellow left
    }
}

TEST_F(ToolButtons, WindowButtonsSwapTheirPictures) {
    const struct {
        const char* button;
        const char* normal;
        const char* lit;
    } cases[] = {{"closeButton", "zamknij0.bmp", "zamknij1.bmp"},
                 {"minimiseButton", "minimalizuj0.bmp", "minimalizuj1.bmp"}};
    for (const auto& c : cases) {
        auto* button = Control<SkinButton>(QLatin1String(c.button));
        const QImage normal = LoadBitmapItem(ArtStore(), c.normal);
        const QImage lit = LoadBitmapItem(ArtStore(), c.lit);
        ASSERT_NE(normal, lit);
        EXPECT_EQ(button->Picture(), normal) << c.normal;
        Enter(button);
        EXPECT_EQ(button->Picture(), lit) << c.lit;
        Leave(button);
        EXPECT_EQ(button->Picture(), normal) << c.normal;
    }
}

using Preview = WindowTest;

TEST_F(Preview, ShowsAFreshCopyOfTheBoardPictureOnEveryEntry) {
    SkinButton* thumbnail = Thumbnail();
    QWidget* box = Control(QStringLiteral("enlargedPreviewBox"));
    auto* enlarged = Control<SkinImage>(QStringLiteral("enlargedPreview"));
    Enter(thumbnail);  // no puzzle yet: the box shows empty
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(enlarged->Picture().isNull());
    Leave(thumbnail);
    EXPECT_FALSE(box->isVisible());

    const QColor first(10, 120, 200), second(250, 200, 10);
    Game().NewPuzzle(BoardPicture(first));
    EXPECT_EQ(thumbnail->Picture().pixelColor(5, 5), first);
    Enter(thumbnail);
    EXPECT_EQ(enlarged->Picture().pixelColor(5, 5), first);
    EXPECT_EQ(enlarged->grab().toImage().pixelColor(400, 300), first);  // stretched over the whole control
    Leave(thumbnail);

    Game().NewPuzzle(BoardPicture(second));
    EXPECT_EQ(enlarged->Picture().pixelColor(5, 5), first);  // taken on entry, not live
    Enter(thumbnail);
    EXPECT_EQ(enlarged->Picture().pixelColor(5, 5), second);
    Leave(thumbnail);
}

TEST_F(Preview, ThumbnailKeepsThePicturesProportionsFromItsTopLeft) {
    Game().NewPuzzle(BoardPicture(QColor(0, 0, 255)));
    const QImage thumb = Thumbnail()->grab().toImage();
    EXPECT_EQ(thumb.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(thumb.pixelColor(97, 71), QColor(0, 0, 255));  // 840 x 620 fits 98 x 72 exactly
}

}  // namespace
}  // namespace tilora
