// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// PNG items decoded through libpng give exactly what Qt's own reader gives,
// and a damaged file gives a reason instead of a picture.
#include <gtest/gtest.h>

#include <QBuffer>

#include <random>

#include "art/PngPicture.h"
#include "art/tests/ArtTestSupport.h"

namespace tilora {
namespace {

// Read into ARGB32 whatever kind of pixels the file holds.
void ExpectReadAsQtReadsIt(const QByteArray& file) {
    QString error;
    const QImage ours = ReadPngPicture(file, &error);
    // A null picture ends this helper, with the reader's own reason in the message, before the
    // comparison; the calling test goes on.
    ASSERT_FALSE(ours.isNull()) << error.toStdString();
    // Qt keeps the file's own kind of pixels, so its picture is converted to the ARGB32 that
    // ReadPngPicture gives.
    test::ExpectSameAsQt(ours, QImage::fromData(file, "PNG").convertToFormat(QImage::Format_ARGB32));
}

QByteArray EncodeByQt(const QImage& image) {
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    // The format must be named, as a buffer has no file name to tell it by.
    image.save(&buffer, "PNG");
    return file;
}

// Drawn in ARGB32 first and converted last, because setPixel on an indexed or mono image takes a
// colour table index and not a colour. Alpha is random as well, so ARGB32 pictures are partly
// transparent.
QImage RandomPicture(QSize size, QImage::Format format, unsigned seed) {
    QImage image(size, QImage::Format_ARGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, QRgb(random()));
    return image.convertToFormat(format);
}

TEST(PngPicture, EveryPngOfTheBuiltInStoresReadsAsQtReadsIt) {
    int pngs = 0;
    for (Store* store : {&test::MainWindowArt(), &test::GalleryWindowArt()})
        for (int i = 0; i < store->StoredItems().Count(); ++i) {
            const QString name = store->ItemAt(i)->Name();
            const QByteArray file = test::ItemBytes(*store, name);
            // The hex escape ends before the P, which is no hex digit, so this matches the byte
            // 0x89 followed by PNG.
            if (!file.startsWith("\x89PNG")) continue;
            SCOPED_TRACE(name.toStdString());
            ExpectReadAsQtReadsIt(file);
            ++pngs;
        }
    EXPECT_GT(pngs, 30);
}

TEST(PngPicture, EveryKindOfPixelReadsAsQtReadsIt) {
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Grayscale8,
                                      QImage::Format_Indexed8, QImage::Format_Mono};
    unsigned seed = 1;
    // The sizes cover a single pixel, a 7-pixel row that leaves a byte of one-bit pixels partly
    // filled, and a 64-pixel row that fills its bytes exactly.
    for (const QImage::Format format : formats)
        for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(64, 33)}) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", " << size.width() << "x" << size.height());
            ExpectReadAsQtReadsIt(EncodeByQt(RandomPicture(size, format, seed++)));
        }
}

TEST(PngPicture, ADamagedOrSixteenBitFileGivesItsReason) {
    const QByteArray good = EncodeByQt(RandomPicture({16, 16}, QImage::Format_ARGB32, 3));
    QByteArray badChecksum = good;
    // XOR with a nonzero value is certain to change the byte. Random pixels hardly compress, so
    // the middle of the file lies in the pixel data, whose chunk checksum then no longer fits.
    badChecksum[good.size() / 2] = char(badChecksum[good.size() / 2] ^ 0x5A);
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a PNG", QByteArray("BM not a png at all")},
        {"cut off", good.left(good.size() / 2)},
        {"damaged pixels", badChecksum},
        {"16 bits a channel", EncodeByQt(RandomPicture({4, 4}, QImage::Format_RGBA64, 5))},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by an earlier file cannot satisfy the check below.
        QString error;
        EXPECT_TRUE(ReadPngPicture(c.file, &error).isNull()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

}  // namespace
}  // namespace tilora
