// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/PngColourKey.h"

#include <QtEndian>

#include "intake/IntakeLimits.h"

namespace tilora {
namespace {

// Finds the transparent colour of a 16-bit PNG without decoding it, and later makes that colour
// see-through in the decoded picture. TakeOut16BitColourKey walks the chunks up to the picture
// data and cuts the key's chunk out of a copy; once that copy is decoded, ApplyColourKey compares
// its pixels with the key at 16 bits and only then narrows them to 8.
constexpr int kSignatureSize = 8;
constexpr int kChunkFrameSize = 12;  // length, type and check value around the data
constexpr int kBitDepthAt = kSignatureSize + 8 + 8;  // in IHDR, after width and height
constexpr int kColourTypeAt = kBitDepthAt + 1;
constexpr int kSixteenBits = 16;
constexpr uchar kGreyType = 0;
constexpr uchar kColourType = 2;
constexpr int kGreyKeySize = 2;
constexpr int kColourKeySize = 6;

}  // namespace

std::optional<PngColourKey> TakeOut16BitColourKey(const QByteArray& png, QByteArray& pngWithoutKey) {
    // The size is tested first, so that the header bytes at 24 and 25 exist when they are read.
    if (png.size() <= kColourTypeAt || uchar(png[kBitDepthAt]) != kSixteenBits) return std::nullopt;
    const uchar type = uchar(png[kColourTypeAt]);
    if (type != kGreyType && type != kColourType) return std::nullopt;
    // The key comes before the first picture data.
    for (qint64 at = kSignatureSize; at + kChunkFrameSize <= png.size();) {
        const qint64 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray chunk = png.mid(at + 4, 4);
        // In 64 bits even the largest length cannot overflow. IHDR, at 8 with 13 bytes of data,
        // ends at 8 + 12 + 13 = 33, where the next chunk starts.
        const qint64 end = at + kChunkFrameSize + length;
        if (chunk == "IDAT" || end > png.size()) return std::nullopt;
        if (chunk != "tRNS") {
            at = end;
            continue;
        }
        const auto* data = reinterpret_cast<const uchar*>(png.constData()) + at + 8;
        PngColourKey key;
        if (type == kGreyType && length == kGreyKeySize) {
            key.red = key.green = key.blue = qFromBigEndian<quint16>(data);
        } else if (type == kColourType && length == kColourKeySize) {
            key.red = qFromBigEndian<quint16>(data);
            key.green = qFromBigEndian<quint16>(data + 2);
            key.blue = qFromBigEndian<quint16>(data + 4);
        } else {
            return std::nullopt;  // a malformed key: the reader judges the file
        }
        // The whole frame goes, 14 bytes for a grey key. A chunk's check value covers only its own
        // type and data, so the others stay valid.
        pngWithoutKey = png.left(at) + png.mid(end);
        return key;
    }
    return std::nullopt;
}

QImage ApplyColourKey(const QImage& picture, const PngColourKey& key) {
    const QImage wide = ConvertPicture(picture, QImage::Format_RGBA64);
    QImage keyed = NewPicture(picture.width(), picture.height(), QImage::Format_ARGB32);
    for (int y = 0; y < wide.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgba64*>(wide.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < wide.width(); ++x) {
            // Levels 0x1234 and 0x1235 both narrow to 0x12, so a comparison after toArgb32 would
            // clear pixels that are not the key's.
            const bool see = in[x].red() == key.red && in[x].green() == key.green && in[x].blue() == key.blue;
            out[x] = see ? qRgba(0, 0, 0, 0) : in[x].toArgb32();
        }
    }
    return keyed;
}

}  // namespace tilora
