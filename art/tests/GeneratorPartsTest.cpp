// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The generator's own parts on small fixtures: the exact encoders, the window
// key safety net and the joint-mask extent check.
#include <gtest/gtest.h>

#include <QtEndian>

#include "art/generator/ArtConstants.h"
#include "art/generator/ImageEncoders.h"
#include "art/generator/JointMaskItems.h"
#include "art/generator/KeyColour.h"
#include "common/TiloraError.h"

namespace tilora::art {
namespace {

// Three columns, two rows, every pixel different.
QImage SixColours() {
    QImage image(3, 2, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                            qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(1, 2, 3)};
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
    return image;
}

struct BmpCase {
    int bits;
    int rowBytes;  // 3 pixels, padded to 4 bytes
};

TEST(EncodeBmp, WritesPaddedBottomUpRowsThatDecodeBack) {
    for (const BmpCase c : {BmpCase{24, 12}, BmpCase{32, 12}}) {
        const QImage image = SixColours();
        const QByteArray file = EncodeBmp(image, c.bits);
        ASSERT_EQ(file.size(), 54 + 2 * c.rowBytes) << c.bits;
        EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 2), quint32(file.size()));
        // The first stored row is the picture's bottom row: (10,20,30) as blue, green, red.
        EXPECT_EQ(quint8(file[54]), 30);
        EXPECT_EQ(quint8(file[55]), 20);
        EXPECT_EQ(quint8(file[56]), 10);
        if (c.bits == 24) {
            EXPECT_EQ(file.mid(54 + 9, 3), QByteArray(3, '\0')) << "row padding";
        } else {
            EXPECT_EQ(quint8(file[57]), 255) << "fourth byte of an opaque pixel";
        }
        const QImage decoded = QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(decoded, image.convertToFormat(QImage::Format_RGB32)) << c.bits;
    }
}

TEST(EncodePngRgba, KeepsEveryAlphaLevel) {
    QImage image(4, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) image.setPixel(x, 0, qRgba(200, 100, 50, x * 85));
    image.setPixel(0, 0, 0);
    const QByteArray file = EncodePngRgba(image);
    EXPECT_EQ(file[25], 6) << "colour type 6";
    const QImage decoded = QImage::fromData(file, "PNG").convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(decoded.pixel(x, 0), image.pixel(x, 0)) << x;
}

TEST(WindowKeyColour, StrayKeyPixelsMoveOffItButTheHoleStays) {
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(221, 48, 134));         // stray, opaque: the window's key
    picture.setPixel(1, 0, qRgba(221, 48, 134, 90));    // stray, partly clear
    picture.setPixel(2, 0, qRgb(221, 49, 134));         // not the key
    picture.setPixel(3, 0, qRgb(0, 0, 0));              // becomes the hole
    QImage hole(4, 1, QImage::Format_Mono);
    hole.fill(0);
    hole.setPixel(3, 0, 1);

    FillKeyHole(picture, hole);
    ScrubKeyColour(picture, hole);

    EXPECT_EQ(picture.pixel(0, 0), qRgb(221, 49, 134));
    EXPECT_EQ(picture.pixel(1, 0), qRgba(221, 49, 134, 90));
    EXPECT_EQ(picture.pixel(2, 0), qRgb(221, 49, 134));
    EXPECT_EQ(picture.pixel(3, 0), qRgb(221, 48, 134));
}

TEST(JointMaskGeometry, TabThatCannotHaveItsExtentsIsRefused) {
    // A strip shorter than the tab's span cannot hold the tab.
    const TabGroup tooShort{'l', 'b', 20, 18, 30, {0, 0, 0}};
    EXPECT_THROW(MakeJointMaskItem(tooShort, 1, 1), TiloraError);
}

}  // namespace
}  // namespace tilora::art
