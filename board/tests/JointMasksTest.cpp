// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/JointMasks.h"

#include <gtest/gtest.h>

using namespace tilora;

namespace {

QImage Mask(int w, int h, const std::vector<QRgb>& pixels) {
    QImage mask(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask.setPixel(x, y, pixels[size_t(y * w + x)]);
    return mask;
}

}  // namespace

// Alpha 0 keeps the pixel, 255 replaces it, a partial alpha a blends each
// channel as (mask * a + bitmap * (255 - a) + 255) div 256; the mask is clipped.
TEST(JointMasks, DrawingBlendsByAlphaAndClips) {
    QImage bitmap(4, 3, QImage::Format_BGR888);  // 12 bytes a row: no padding to hide behind
    bitmap.fill(QColor(200, 100, 0));
    const JointMask twoRows = MakeJointMask(Mask(3, 2, {
        qRgba(10, 20, 30, 0), qRgba(255, 254, 253, 255), qRgba(255, 0, 100, 128),
        qRgba(255, 255, 255, 1), qRgba(0, 0, 0, 254), qRgba(9, 9, 9, 0)}));
    EXPECT_EQ(twoRows.size, QSize(3, 2));
    DrawJointMask(twoRows, bitmap, {1, -1});  // only the mask's second row lands, on row 0
    DrawJointMask(twoRows, bitmap, {2, 1});   // the right column falls off the bitmap
    DrawJointMask(MakeJointMask(Mask(1, 1, {qRgba(255, 0, 100, 128)})), bitmap, {0, 2});

    const QRgb b = qRgb(200, 100, 0);
    const QRgb expected[3][4] = {
        {b, qRgb(200, 101, 1), qRgb(1, 1, 0), b},
        {b, b, b, qRgb(255, 254, 253)},
        {qRgb(227, 50, 50), b, qRgb(200, 101, 1), qRgb(1, 1, 0)},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bitmap.pixel(x, y), expected[y][x]) << x << "," << y << " got " << std::hex << bitmap.pixel(x, y);
}

TEST(JointMasks, NamesFollowPrefixKindVariantSide) {
    EXPECT_EQ(JointMaskName('l', 'b', 1, 1), QStringLiteral("lb11.png"));
    EXPECT_EQ(JointMaskName('t', 'd', 3, 0), QStringLiteral("td30.png"));
}
