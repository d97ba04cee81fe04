// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The banner title of both windows: light letters over dark copies on the
// diagonals, each copy hanging from its corner.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "common/widgets/Fonts.h"
#include "common/widgets/OutlinedTitle.h"

namespace tilora {
namespace {

const QColor kDark(54, 54, 54);
const QColor kLight(233, 233, 233);
constexpr QPoint kDarkCorners[] = {{11, 6}, {9, 4}, {9, 6}, {11, 4}};
constexpr QPoint kLightCorner{10, 5};

QImage Paint(std::span<const QPoint> darkCorners) {
    InstallFontSubstitutes();
    QImage image(300, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintOutlinedTitle(painter, {QStringLiteral("Obrazki"), PixelFont(kVerdana, 35, true), kDark, darkCorners, kLight,
                                 kLightCorner});
    return image;
}

TEST(OutlinedTitle, LightLettersHangFromTheirCornerOverDarkCopiesOnTheDiagonals) {
    const QImage title = Paint(kDarkCorners);
    const QImage lightAlone = Paint({});
    int light = 0, dark = 0, topInk = title.height();
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x) {
            const QRgb pixel = title.pixel(x, y);
            if (qAlpha(pixel) == 0) continue;
            // Nothing lies above or left of the top-left copy's corner.
            EXPECT_GE(x, 9);
            EXPECT_GE(y, 4);
            topInk = std::min(topInk, y);
            light += QColor::fromRgba(pixel) == kLight;
            dark += QColor::fromRgba(pixel) == kDark;
            // The light copy is drawn last: where it covers a pixel whole, it shows.
            if (QColor::fromRgba(lightAlone.pixel(x, y)) == kLight) {
                EXPECT_EQ(QColor::fromRgba(pixel), kLight);
            }
        }
    EXPECT_GT(light, 100);
    EXPECT_GT(dark, 20);
    // The letters hang from the corners, capitals reaching up near them.
    EXPECT_LE(topInk, 4 + 35 / 3);
}

}  // namespace
}  // namespace tilora
