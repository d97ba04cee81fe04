// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The puzzle's picture on a screen scaled by 2 (run with QT_SCALE_FACTOR=2):
// the thumbnail and the enlarged preview drawn with the device pixels of the
// board picture, not a logical picture doubled.
#include <QTest>

#include "app/MainWindowLayout.h"
#include "app/PuzzleGame.h"
#include "app/tests/WindowFixture.h"
#include "board/BoardPanel.h"

namespace tilora {
namespace {

using PreviewHighDpi = WindowTest;

// The share of the 2 x 2 device blocks of the image that are one flat colour.
double FlatBlockShare(const QImage& image) {
    int flat = 0, blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2, ++blocks) {
            const QRgb p = image.pixel(x, y);
            flat += p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) && p == image.pixel(x + 1, y + 1);
        }
    return blocks ? double(flat) / blocks : 1;
}

TEST_F(PreviewHighDpi, ThumbnailAndEnlargedPreviewShowTheDevicePixelsOfThePicture) {
    ASSERT_EQ(window->devicePixelRatioF(), 2) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(Game().Board().Scale(), 2);  // the board took its window's scale when shown
    // Fine stripes a device pixel wide: a picture only the device pixels can show.
    QImage photo(1680, 1240, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    Game().NewPuzzle(photo);

    const QImage thumbnail = Thumbnail()->grab().toImage();
    EXPECT_EQ(thumbnail.size(), layout::kThumbnailRect.size() * 2);
    EXPECT_LT(FlatBlockShare(thumbnail), 0.1);

    Thumbnail()->click();  // shows the enlarged preview, as a keyboard press does
    QWidget* enlarged = Control(QStringLiteral("enlargedPreview"));
    ASSERT_TRUE(enlarged->isVisible());
    const QImage preview = enlarged->grab().toImage();
    EXPECT_EQ(preview.size(), layout::kEnlargedPreviewRect.size() * 2);
    EXPECT_LT(FlatBlockShare(preview), 0.1);
}

}  // namespace
}  // namespace tilora
