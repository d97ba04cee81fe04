// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/ImageEncoders.h"

#include <QBuffer>
#include <QtEndian>

#include "common/LittleEndian.h"
#include "common/TiloraError.h"

namespace tilora::art {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// 14 + 40 = 54, the first byte after both headers.
constexpr int kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr qint32 kPixelsPerMetre = 3780;  // 96 dots per inch

// PNG header: the IHDR chunk's fields sit at fixed offsets after the signature.
constexpr int kPngBitDepthAt = 24;
// Offsets count from the start of the file: 8 bytes of signature, 4 of chunk length, 4 of chunk
// type, then width and height at 4 each put the bit depth at 24 and the colour type at 25.
constexpr int kPngColourTypeAt = 25;
constexpr int kPngInterlaceAt = 28;
constexpr char kPngColourTypeRgba = 6;

}  // namespace

QByteArray EncodeBmp(const QImage& image, int bitsPerPixel) {
    const int bytesPerPixel = bitsPerPixel / 8;
    const int w = image.width(), h = image.height();
    // Rounds up to a multiple of 4: 49 pixels of 24 bits are 147 bytes and give a row of 148.
    const int rowBytes = (w * bytesPerPixel + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(h);

    QByteArray out;
    out.reserve(kPixelDataOffset + int(pixelBytes));
    out.append("BM", 2);
    // The length of the whole file, headers included; the field further down holds the pixel bytes
    // alone.
    AppendLe<quint32>(out, kPixelDataOffset + pixelBytes);
    AppendLe<quint16>(out, 0);
    AppendLe<quint16>(out, 0);
    AppendLe<quint32>(out, kPixelDataOffset);

    AppendLe<quint32>(out, kInfoHeaderSize);
    AppendLe<quint32>(out, quint32(w));
    AppendLe<quint32>(out, quint32(h));  // positive height: rows bottom-up
    AppendLe<quint16>(out, 1);           // planes
    AppendLe<quint16>(out, quint16(bitsPerPixel));
    AppendLe<quint32>(out, 0);  // BI_RGB, no compression
    AppendLe<quint32>(out, pixelBytes);
    AppendLe<quint32>(out, kPixelsPerMetre);
    AppendLe<quint32>(out, kPixelsPerMetre);
    // ReadPlainBitmap refuses a file whose colour count here is not 0.
    AppendLe<quint32>(out, 0);  // no colour table
    AppendLe<quint32>(out, 0);

    // One known format lets each scan line be read as QRgb, whatever format the caller's picture
    // has.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The positive height written above promises the bottom row first, so the loop runs upwards.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            row.append(char(qBlue(line[x])));
            row.append(char(qGreen(line[x])));
            row.append(char(qRed(line[x])));
            if (bytesPerPixel == 4) row.append(char(0xFF));
        }
        // Fills up to rowBytes: one zero byte for 49 pixels of 24 bits, none at 32 bits.
        row.append(rowBytes - row.size(), '\0');
        out.append(row);
    }
    return out;
}

QByteArray EncodePngRgba(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        throw TiloraError(QStringLiteral("Could not encode a PNG picture"));
    // The size test must stay first, since it keeps the three header reads inside the array.
    if (out.size() <= kPngInterlaceAt || out[kPngBitDepthAt] != 8 || out[kPngColourTypeAt] != kPngColourTypeRgba ||
        out[kPngInterlaceAt] != 0)
        throw TiloraError(QStringLiteral("The PNG writer did not produce 8-bit RGBA"));
    return out;
}

}  // namespace tilora::art
