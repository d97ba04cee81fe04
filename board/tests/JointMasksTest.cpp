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

// Alpha 0 keeps the pixel, 255 cuts it away, a partial alpha a keeps each
// premultiplied component times (255 - a) / 255, rounded; the mask's colour
// does not count, and the mask is clipped to the picture.
TEST(JointMasks, CuttingTakesAwayByAlphaAndClips) {
    QImage picture(4, 3, QImage::Format_ARGB32_Premultiplied);
    const QRgb p = qRgba(200, 100, 0, 255);
    picture.fill(p);
    const JointMask twoRows = MakeJointMask(Mask(3, 2, {
        qRgba(10, 20, 30, 0), qRgba(255, 254, 253, 255), qRgba(255, 0, 100, 128),
        qRgba(255, 255, 255, 1), qRgba(0, 0, 0, 254), qRgba(9, 9, 9, 0)}));
    EXPECT_EQ(twoRows.size, QSize(3, 2));
    CutJointMask(twoRows, picture, {1, -1});  // only the mask's second row lands, on row 0
    CutJointMask(twoRows, picture, {2, 1});   // the right column falls off the picture
    CutJointMask(MakeJointMask(Mask(1, 1, {qRgba(255, 0, 100, 128)})), picture, {0, 2});

    // alpha 1: 200 * 254 / 255 = 199.2 -> 199, 100 -> 99.6 -> 100, 255 -> 254
    // alpha 254: 200 / 255 -> 1, 100 / 255 -> 0, 255 / 255 -> 1
    // alpha 128: 200 * 127 / 255 = 99.6 -> 100, 100 -> 49.8 -> 50, 255 -> 127
    const QRgb expected[3][4] = {
        {p, qRgba(199, 100, 0, 254), qRgba(1, 0, 0, 1), p},
        {p, p, p, 0},
        {qRgba(100, 50, 0, 127), p, qRgba(199, 100, 0, 254), qRgba(1, 0, 0, 1)},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb got = reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x];
            EXPECT_EQ(got, expected[y][x]) << x << "," << y << " got " << std::hex << got;
        }
}
