// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/tests/IntakeFixtures.h"

#include <zlib.h>

#include <utility>

#include <QtEndian>

namespace tilora::testkit {
namespace {

// Appends one chunk to png: length, type, data, CRC. The type must have at least four characters,
// as exactly four are copied from it.
void PngChunk(QByteArray& png, const char* type, const QByteArray& data) {
    QByteArray body(type, 4);
    body += data;
    char length[4];
    // The length counts the data alone, while the CRC below covers type and data: an empty IEND
    // has length 0 but a CRC over its four type bytes.
    qToBigEndian(quint32(data.size()), length);
    png.append(length, 4);
    png += body;
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), crc);
    png.append(crc, 4);
}

// A whole PNG file around rows that already carry their filter bytes, with
// any further chunks (such as tRNS) between the header and the pixels.
QByteArray PngFile(QSize size, char bitDepth, char colourType, char interlace, const QByteArray& rows,
                   const QList<std::pair<const char*, QByteArray>>& moreChunks = {}) {
    // This is the worst-case size; compress() replaces it with the size really used, and the
    // resize below cuts the unused tail off.
    uLongf packedSize = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(packedSize), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.constData()),
             uLong(rows.size()));
    packed.resize(qsizetype(packedSize));

    // Bytes 10 and 11, the compression and filter methods, stay 0, the one value PNG defines for
    // each.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = bitDepth;
    header[9] = colourType;
    header[12] = interlace;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    PngChunk(png, "IHDR", header);
    for (const auto& [type, data] : moreChunks) PngChunk(png, type, data);
    PngChunk(png, "IDAT", packed);
    PngChunk(png, "IEND", {});
    return png;
}

}  // namespace

// Gathers the pixels pass by pass, each pass stored as a small picture of its own with a filter
// byte before every row. Alpha is dropped by the conversion to RGB.
QByteArray InterlacedPng(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    struct Pass { int x0, y0, dx, dy; };
    constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray raw;
    for (const Pass& p : kAdam7)
        for (int y = p.y0; y < rgb.height(); y += p.dy) {
            // A pass without columns must not leave filter bytes behind: in a picture 4 pixels
            // wide the second pass, starting at x 4, adds nothing.
            if (p.x0 >= rgb.width()) break;
            raw.append('\0');  // no filter
            for (int x = p.x0; x < rgb.width(); x += p.dx)
                raw.append(reinterpret_cast<const char*>(rgb.constScanLine(y)) + 3 * x, 3);
        }
    constexpr char kRgb = 2, kInterlaced = 1;
    return PngFile(rgb.size(), 8, kRgb, kInterlaced, raw);
}

// With grey set, only red is kept of each pixel and of the key, so green and blue are ignored.
QByteArray Png16WithColourKey(const QImage& picture, QRgba64 key, bool grey) {
    // 16 bits a sample as the picture holds them (an 8-bit 0xAB is 0xABAB), big-endian.
    const QImage wide = picture.convertToFormat(QImage::Format_RGBX64);
    const auto appendSamples = [grey](QByteArray& to, QRgba64 c) {
        for (const quint16 value : {c.red(), c.green(), c.blue()}) {
            char bytes[2];
            qToBigEndian(value, bytes);
            to.append(bytes, 2);
            if (grey) break;  // a grey picture keeps one sample, the red
        }
    };
    QByteArray raw;
    for (int y = 0; y < wide.height(); ++y) {
        raw.append('\0');  // no filter
        const auto* row = reinterpret_cast<const QRgba64*>(wide.constScanLine(y));
        for (int x = 0; x < wide.width(); ++x) appendSamples(raw, row[x]);
    }
    // The key goes through the same lambda as the pixels, so both match bit for bit: 2 bytes for
    // grey, 6 for RGB.
    QByteArray transparent;
    appendSamples(transparent, key);
    constexpr char kGrey = 0, kRgb = 2;
    return PngFile(wide.size(), 16, grey ? kGrey : kRgb, 0, raw, {{"tRNS", transparent}});
}

}  // namespace tilora::testkit
