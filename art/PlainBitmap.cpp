// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/PlainBitmap.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace tilora {
namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kNoCompression = 0;
constexpr qint64 kLargestSide = 32767;  // as Qt's reader allows
constexpr QRgb kOpaque = 0xFF000000u;

// Reads a field at any byte offset, aligned or not, and checks no bounds: the caller must already
// know that the file reaches past it.
template <typename T>
T At(const QByteArray& file, qint64 offset) {
    return qFromLittleEndian<T>(file.constData() + offset);
}

}  // namespace

QImage ReadPlainBitmap(const QByteArray& file) {
    // Length comes first: the last header field read below ends at byte 50, inside the 54 demanded
    // here.
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || !file.startsWith("BM")) return {};
    const qint64 pixelsAt = At<quint32>(file, 10);
    const qint64 width = At<qint32>(file, 18);
    const qint64 height = At<qint32>(file, 22);  // negative: rows top-down
    const int bits = At<quint16>(file, 28);
    if (At<quint32>(file, 14) != kInfoHeaderSize || At<quint16>(file, 26) != 1 || (bits != 24 && bits != 32) ||
        At<quint32>(file, 30) != kNoCompression || At<quint32>(file, 46) != 0)  // no colour table
        return {};
    // Taken in 64 bits, so that even the lowest 32-bit height has a positive counterpart, which
    // the limit below then refuses.
    const qint64 rows = std::abs(height);
    if (width <= 0 || width > kLargestSide || rows == 0 || rows > kLargestSide) return {};
    const int bytesPerPixel = bits / 8;
    // Stored rows are padded to 4 bytes: 3 pixels of 24 bits are 9 bytes, and (9 + 3) / 4 * 4
    // gives 12.
    const qint64 rowBytes = (width * bytesPerPixel + 3) / 4 * 4;
    // The largest allowed picture takes nearly 2^32 bytes, so this sum needs qint64.
    if (pixelsAt < kFileHeaderSize + kInfoHeaderSize || pixelsAt + rowBytes * rows > file.size()) return {};

    QImage picture(int(width), int(rows), QImage::Format_RGB32);
    if (picture.isNull()) return {};  // no memory for it
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData()) + pixelsAt;
    for (qint64 y = 0; y < rows; ++y) {
        // In a bottom-up file of 10 rows, y = 0 reads stored row 9.
        const uchar* from = bytes + (height > 0 ? rows - 1 - y : y) * rowBytes;
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(int(y)));
        if (bytesPerPixel == 4) {
            std::memcpy(to, from, size_t(width) * 4);  // blue, green, red, unused: QRgb's order in memory
            // The unused fourth byte may hold anything; Format_RGB32 wants 255 there.
            for (qint64 x = 0; x < width; ++x) to[x] = qFromLittleEndian(to[x]) | kOpaque;
        } else {
            for (qint64 x = 0; x < width; ++x, from += 3) to[x] = kOpaque | qRgb(from[2], from[1], from[0]);
        }
    }
    return picture;
}

}  // namespace tilora
