// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The fast reader of plain bitmaps gives exactly what Qt's own reader gives,
// and declines every other file rather than misreading it.
#include <gtest/gtest.h>

#include <QtEndian>

#include <random>

#include "art/PlainBitmap.h"
#include "art/tests/ArtTestSupport.h"

namespace tilora {
namespace {

// A bitmap file of random pixels: 14-byte file header, 40-byte information
// header, rows padded to four bytes, bottom-up unless topDown.
QByteArray MakeBitmap(int width, int height, int bits, bool topDown, unsigned seed) {
    // Rounds the row up to a multiple of four: 5 pixels of 24 bits take 15 bytes and are stored in
    // 16. The division by 8 is exact for the 24 and 32 bits used here.
    const int rowBytes = (width * bits / 8 + 3) / 4 * 4;
    // The zero fill matters: header fields not written below, such as the compression at 30 and
    // the colour count at 46, must read as 0.
    QByteArray file(54 + rowBytes * height, '\0');
    auto* d = reinterpret_cast<uchar*>(file.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(file.size()), d + 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    // A negative height is how the format marks rows stored from the top down.
    qToLittleEndian<qint32>(topDown ? -height : height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(quint16(bits), d + 28);
    std::mt19937 random(seed);
    // Row padding and the fourth byte of 32-bit pixels become random too, so a reader that let
    // them into the picture would differ from Qt's. The standard fixes the sequence of mt19937, so
    // a seed gives the same file on each run.
    for (int i = 54; i < file.size(); ++i) d[i] = uchar(random());
    return file;
}

void ExpectReadAsQtReadsIt(const QByteArray& file) {
    test::ExpectSameAsQt(ReadPlainBitmap(file), QImage::fromData(file, "BMP"));
}

TEST(PlainBitmap, EveryBitmapOfTheBuiltInStoresReadsAsQtReadsIt) {
    int bitmaps = 0;
    for (Store* store : {&test::MainWindowArt(), &test::GalleryWindowArt()})
        for (int i = 0; i < store->StoredItems().Count(); ++i) {
            const QString name = store->ItemAt(i)->Name();
            const QByteArray file = test::ItemBytes(*store, name);
            // The stores also hold items of other kinds, such as PNG files, which are not this
            // reader's business.
            if (!file.startsWith("BM")) continue;
            SCOPED_TRACE(name.toStdString());
            ExpectReadAsQtReadsIt(file);
            ++bitmaps;
        }
    // Keeps the test from passing when the loop found next to nothing to compare.
    EXPECT_GT(bitmaps, 10);
}

TEST(PlainBitmap, PaddedRowsEitherWayUpReadAsQtReadsThem) {
    const struct {
        int width, height, bits;
        bool topDown;
    } cases[] = {
        {1, 1, 24, false}, {3, 2, 24, false}, {5, 7, 24, true},  {102, 32, 24, false},
        {1, 1, 32, false}, {3, 5, 32, true},  {49, 50, 32, false}, {1018, 3, 32, false},
    };
    unsigned seed = 1;
    // Widths such as 3 and 5 at 24 bits need padding, while the 32-bit rows never do; each case
    // takes its own seed.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.bits << (c.topDown ? " top-down" : ""));
        ExpectReadAsQtReadsIt(MakeBitmap(c.width, c.height, c.bits, c.topDown, seed++));
    }
}

TEST(PlainBitmap, DeclinesWhatItDoesNotReadExactly) {
    const QByteArray good = MakeBitmap(4, 3, 24, false, 7);
    // Copies the valid file and overwrites one header field. The type of value sets how many bytes
    // change, so it must match the field: quint16 for the two-byte ones at 26 and 28, four-byte
    // types for the others.
    const auto with = [&](int at, auto value) {
        QByteArray file = good;
        qToLittleEndian(value, file.data() + at);
        return file;
    };
    // The valid file is 54 + 3 * 12 = 90 bytes, and each damaged case departs from it in one
    // respect. The huge numbers also probe overflow: 0xFFFFFFF0 plus 36 bytes of pixels wraps in
    // 32 bits to 20, which would seem to lie within the file.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", QByteArray()},
        {"no BM signature", QByteArray(good).replace(0, 2, "XX")},
        {"cut off in the pixels", good.left(good.size() - 1)},
        {"cut off in the header", good.left(40)},
        {"a longer header", with(14, quint32(108))},
        {"8 bits with a colour table", with(28, quint16(8))},
        {"16 bits", with(28, quint16(16))},
        {"run-length compressed", with(30, quint32(1))},
        {"channel masks", with(30, quint32(3))},
        {"a colour table", with(46, quint32(2))},
        {"two planes", with(26, quint16(2))},
        {"no width", with(18, qint32(0))},
        {"a negative width", with(18, qint32(-4))},
        {"no rows", with(22, qint32(0))},
        {"rows beyond the file", with(22, qint32(0x7FFFFFFF))},
        {"pixels beyond the file", with(10, quint32(0xFFFFFFF0))},
        {"pixels inside the header", with(10, quint32(20))},
    };
    for (const auto& c : cases) EXPECT_TRUE(ReadPlainBitmap(c.file).isNull()) << c.what;
}

}  // namespace
}  // namespace tilora
