// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/tests/IntakeFixtures.h"

#include "common/LittleEndian.h"

namespace tilora::testkit {
namespace {

// Stores row y of the picture as LZW codes of 9 bits, clearing the code
// table often enough that the code width never grows: valid, if not small.
QByteArray GifLzw(const QImage& indexed) {
    // The first code after a clear adds no table entry and the other 249 add one each, from 258 up
    // to 506. That stays below 512, where codes would grow to 10 bits.
    constexpr int kClear = 256, kEnd = 257, kCodesPerClear = 250;
    QByteArray packed;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    const auto putCode = [&](int code) {
        // Codes are packed lowest bit first. At most 7 bits wait here between calls, so 16 at most
        // are held: the clear code 256 gives one zero byte and leaves a single 1 bit waiting.
        bitBuffer |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            packed.append(char(bitBuffer & 0xFF));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    // Starting at the limit makes the very first pixel put a clear code in front of itself.
    int sinceClear = kCodesPerClear;
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == kCodesPerClear) {
                putCode(kClear);
                sinceClear = 0;
            }
            putCode(indexed.pixelIndex(x, y));
            ++sinceClear;
        }
    putCode(kEnd);
    // The last bits go out as a byte of their own, filled up with zeros; without it the end code
    // could be cut short.
    if (bitCount > 0) packed.append(char(bitBuffer & 0xFF));
    QByteArray blocks;
    blocks.append(char(8));  // minimum code size
    // Each block starts with its length in one byte, hence at most 255 bytes of data: 600 bytes
    // become blocks of 255, 255 and 90. The zero length after the loop ends the list.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray chunk = packed.mid(at, 255);
        blocks.append(char(chunk.size()));
        blocks.append(chunk);
    }
    blocks.append(char(0));
    return blocks;
}

}  // namespace

// Needs at least one frame, and frames all of one size: the first frame's width and height are
// written for the screen and for every frame.
QByteArray Gif(const QList<QImage>& frames, int transparentIndex) {
    const int width = frames.first().width(), height = frames.first().height();
    QImage first = frames.first().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> colours = first.colorTable();
    for (const QImage& frame : frames.mid(1))  // every frame shares the first's palette
        for (QRgb c : frame.convertToFormat(QImage::Format_Indexed8).colorTable())
            if (!colours.contains(c)) colours << c;
    // The header below declares 256 entries, so the list is filled up with black, or cut when the
    // frames have more colours together. The palette thus takes 768 bytes, which WithDeclaredSize
    // counts on to find the first frame.
    colours.resize(256, qRgb(0, 0, 0));

    QByteArray b("GIF89a");
    AppendLe<quint16>(b, width);
    AppendLe<quint16>(b, height);
    b.append(char(0xF7)).append('\0').append('\0');
    for (QRgb c : colours) b.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    for (const QImage& frame : frames) {
        const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
        b.append("\x21\xF9\x04", 3);
        b.append(char(transparentIndex >= 0 ? 0x09 : 0x08));  // restore to background; see-through flag
        // The frame's delay, in hundredths of a second.
        AppendLe<quint16>(b, 10);
        b.append(char(transparentIndex >= 0 ? transparentIndex : 0)).append('\0');
        b.append(char(0x2C));
        AppendLe<quint16>(b, 0);
        AppendLe<quint16>(b, 0);
        AppendLe<quint16>(b, width);
        AppendLe<quint16>(b, height);
        b.append('\0');
        b.append(GifLzw(indexed));
    }
    b.append(char(0x3B));
    return b;
}

QByteArray IconWithSizes(const QList<int>& sizes) {
    QByteArray directory, images;
    AppendLe<quint16>(directory, 0);
    AppendLe<quint16>(directory, 1);
    AppendLe<quint16>(directory, sizes.size());
    // Pictures follow the 6-byte header and one 16-byte entry each: with two sizes the first
    // picture starts at 38.
    quint32 offset = 6 + 16 * sizes.size();
    for (int size : sizes) {
        const QByteArray png = EncodeWithQt(Quarters(size, size, QImage::Format_ARGB32), "png");
        // Width and height have one byte each, and 256 is stored as 0, which the remainder gives.
        directory.append(char(size % 256)).append(char(size % 256)).append('\0').append('\0');
        AppendLe<quint16>(directory, 1);
        AppendLe<quint16>(directory, 32);
        AppendLe<quint32>(directory, png.size());
        AppendLe<quint32>(directory, offset);
        offset += png.size();
        images += png;
    }
    return directory + images;
}

}  // namespace tilora::testkit
