// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/tests/IntakeFixtures.h"

#include <bit>

#include "common/LittleEndian.h"

namespace tilora::testkit {

// Builds BMP files in memory. BmpFile writes the headers, the masks and the palette and puts the
// pixel bytes behind them as they come, unchecked, so a test can also hand it malformed codes. The
// other functions work out the pixel bytes, with rows padded to 4 bytes or run-length coded, and
// pass them on to BmpFile. The row order has to fit the sign of the height: bottom row first for a
// positive height, top row first for a negative one.
QByteArray BmpFile(int width, int height, int bitsPerPixel, quint32 compression, const QByteArray& palette,
                   const QByteArray& pixels, const QList<quint32>& masks) {
    constexpr quint32 kInfoHeaderSize = 40, kV4HeaderSize = 108;
    // Three masks follow the 40-byte header; four (with alpha) sit inside a version 4 header.
    const quint32 headerSize = masks.size() == 4 ? kV4HeaderSize : kInfoHeaderSize;
    const quint32 masksAfterHeader = masks.size() == 3 ? 12 : 0;
    // Pixels start right after the palette: with two colours and no masks that is 14 + 40 + 0 + 8
    // = 62.
    const quint32 dataOffset = 14 + headerSize + masksAfterHeader + palette.size();
    QByteArray b("BM");
    AppendLe<quint32>(b, dataOffset + pixels.size());
    AppendLe<quint32>(b, 0);
    AppendLe<quint32>(b, dataOffset);
    AppendLe<quint32>(b, headerSize);
    AppendLe<quint32>(b, quint32(width));
    // The cast keeps the bits of a negative height: -4 is stored as 0xFFFFFFFC, which reads back
    // as -4 when taken as signed.
    AppendLe<quint32>(b, quint32(height));
    AppendLe<quint16>(b, 1);
    AppendLe<quint16>(b, bitsPerPixel);
    AppendLe<quint32>(b, compression);
    AppendLe<quint32>(b, pixels.size());
    AppendLe<quint32>(b, 3780);
    AppendLe<quint32>(b, 3780);
    AppendLe<quint32>(b, palette.size() / 4);
    AppendLe<quint32>(b, 0);
    for (quint32 mask : masks) AppendLe<quint32>(b, mask);
    // The fields so far take 54 bytes. Four masks bring that to 70, and 52 zero bytes fill the
    // version 4 header up to 122; with three masks or none nothing is added.
    b.append(QByteArray(qsizetype(14 + headerSize + masksAfterHeader) - b.size(), '\0'));
    return b + palette + pixels;
}

QByteArray BmpWithMasks(const QImage& picture, int bitsPerPixel, const QList<quint32>& masks) {
    const QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
    const int bytesPerPixel = bitsPerPixel / 8;
    // Rows are padded to a multiple of 4 bytes: three 16-bit pixels take 6 bytes and are stored in
    // 8.
    const int stride = (picture.width() * bytesPerPixel + 3) & ~3;
    // Each 8-bit channel scaled to its mask's bits, rounded.
    const auto channel = [](int value, quint32 mask) -> quint32 {
        // An empty mask has no lowest set bit: countr_zero would give 32, and shifting a 32-bit
        // value that far is undefined.
        if (mask == 0) return 0;
        const int shift = std::countr_zero(mask);
        const quint64 largest = mask >> shift;
        // With mask 0x07E0 the shift is 5 and the largest value 63, so 128 becomes (128 * 63 +
        // 127) / 255 = 32, stored as 0x0400. The product is 64-bit because a mask wider than 24
        // bits could overflow 32.
        return quint32((value * largest + 127) / 255) << shift;
    };
    QByteArray pixels(qsizetype(stride) * picture.height(), '\0');
    for (int y = 0; y < picture.height(); ++y) {
        char* out = pixels.data() + qsizetype(picture.height() - 1 - y) * stride;  // bottom-up
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            quint32 value = channel(qRed(c), masks[0]) | channel(qGreen(c), masks[1]) | channel(qBlue(c), masks[2]);
            if (masks.size() > 3) value |= channel(qAlpha(c), masks[3]);
            for (int k = 0; k < bytesPerPixel; ++k) out[bytesPerPixel * x + k] = char(value >> (8 * k));
        }
    }
    constexpr quint32 kBitFields = 3;
    return BmpFile(picture.width(), picture.height(), bitsPerPixel, kBitFields, {}, pixels, masks);
}

QByteArray Palette(const QList<QRgb>& colours) {
    QByteArray palette;
    // Clearing the alpha byte and writing low byte first gives the order blue, green, red, zero.
    for (QRgb c : colours) AppendLe<quint32>(palette, c & 0xFFFFFF);
    return palette;
}

QByteArray Bmp24(const QImage& picture, bool topDown) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int stride = (picture.width() * 3 + 3) & ~3;
    QByteArray pixels(qsizetype(stride) * picture.height(), '\0');
    for (int row = 0; row < picture.height(); ++row) {
        const int y = topDown ? row : picture.height() - 1 - row;
        char* out = pixels.data() + qsizetype(row) * stride;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            out[3 * x] = char(qBlue(c));
            out[3 * x + 1] = char(qGreen(c));
            out[3 * x + 2] = char(qRed(c));
        }
    }
    return BmpFile(picture.width(), topDown ? -picture.height() : picture.height(), 24, 0, {}, pixels);
}

QByteArray BmpRle8(const QImage& picture) {
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QByteArray palette = Palette(indexed.colorTable());
    QByteArray pixels;
    for (int y = indexed.height() - 1; y >= 0; --y) {  // bottom-up
        for (int x = 0; x < indexed.width();) {
            int run = 1;
            // The count is a single byte, so a run stops at 255: a row of 300 equal pixels becomes
            // runs of 255 and 45. It is at least 1, as a count of 0 would announce an escape code.
            while (x + run < indexed.width() && run < 255 && indexed.pixelIndex(x + run, y) == indexed.pixelIndex(x, y))
                ++run;
            pixels.append(char(run));
            pixels.append(char(indexed.pixelIndex(x, y)));
            x += run;
        }
        pixels.append('\0').append('\0');  // end of line
    }
    pixels.append('\0').append('\1');  // end of bitmap
    return BmpFile(indexed.width(), indexed.height(), 8, 1, palette, pixels);
}

}  // namespace tilora::testkit
