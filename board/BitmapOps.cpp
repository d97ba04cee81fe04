// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BitmapOps.h"

#include "common/MulDiv.h"

#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tilora {
namespace {

// The source is read in 24 bits, the destination written in the pieces' own format.
constexpr QImage::Format kSourceFormat = QImage::Format_BGR888;
constexpr int kSourceBytesPerPixel = 3;
constexpr QImage::Format kDestinationFormat = QImage::Format_ARGB32_Premultiplied;
constexpr uint32_t kOne = 65536;  // 1.0 in 16.16 fixed point

QImage As24Bit(const QImage& image) {
    return image.format() == kSourceFormat ? image : image.convertToFormat(kSourceFormat);
}

// MulDiv(f, w, 65536) for 0 <= f < 65536 and 0 <= w <= 65537: the product and
// the rounding half fit in 32 bits, and both operands are never negative.
inline uint32_t ScaleWeight(uint32_t f, uint32_t w) { return (f * w + kOne / 2) >> 16; }

}  // namespace

QImage TurnedClockwise(const QImage& picture, int quarters) {
    switch ((quarters % 4 + 4) % 4) {
    case 1: return picture.transformed(QTransform().rotate(90));
    case 2: return picture.mirrored(true, true);
    case 3: return picture.transformed(QTransform().rotate(270));
    default: return picture;
    }
}

void ResampleBilinear(const QImage& source, QImage& destination) {
    const QImage s = As24Bit(source);
    if (s.isNull()) {  // nothing to read, or no memory for the 24-bit copy: never an unfilled destination
        destination = QImage();
        return;
    }
    const int ws = s.width();
    const int hs = s.height();
    const int wd = destination.width();
    const int hd = destination.height();
    if (ws == wd && hs == hd) {
        destination = s.convertToFormat(kDestinationFormat);  // null when memory runs out
        return;
    }
    if (destination.format() != kDestinationFormat) destination = QImage(wd, hd, kDestinationFormat);
    if (destination.isNull()) return;  // nothing to fill, or no memory for it

    const uint32_t xstep = uint32_t(MulDiv(ws - 1, int(kOne), wd));
    const uint32_t ystep = uint32_t(MulDiv(hs - 1, int(kOne), hd));
    const uchar* sbits = s.constBits();
    const qsizetype sstride = s.bytesPerLine();
    uchar* dbits = destination.bits();
    const qsizetype dstride = destination.bytesPerLine();

    // The horizontal positions are the same on every row.
    struct Column { int offset0, offset1; uint32_t fx; };
    std::vector<Column> columns(static_cast<size_t>(wd));
    uint32_t sx = 0;
    for (auto& column : columns) {
        const int ix = std::min(int(sx >> 16), ws - 1);  // clamping only guards memory; the steps stay inside
        column = {ix * kSourceBytesPerPixel, std::min(ix + 1, ws - 1) * kSourceBytesPerPixel, sx & 0xFFFF};
        sx += xstep;
    }

    uint32_t sy = 0;
    for (int y = 0; y < hd; ++y) {
        const int iy = std::min(int(sy >> 16), hs - 1);
        const uint32_t fy = sy & 0xFFFF;
        const uchar* row0 = sbits + iy * sstride;
        const uchar* row1 = iy < hs - 1 ? row0 + sstride : row0;
        const uint32_t wy0 = (~sy & 0xFFFF) + 1;  // 65536 - fy
        const uint32_t wy1 = fy + 1;
        auto* out = reinterpret_cast<QRgb*>(dbits + y * dstride);
        for (const auto& column : columns) {
            const uint32_t w01 = ScaleWeight(column.fx, wy0);
            const uint32_t w00 = wy0 - w01;
            const uint32_t w11 = ScaleWeight(column.fx, wy1);
            const uint32_t w10 = wy1 - w11;
            const uchar* p00 = row0 + column.offset0;
            const uchar* p01 = row0 + column.offset1;
            const uchar* p10 = row1 + column.offset0;
            const uchar* p11 = row1 + column.offset1;
            // Each of blue, green and red on its own, summed in unsigned 32 bits;
            // opaque, so premultiplied as it stands.
            const auto blend = [&](int k) { return int((p00[k] * w00 + p01[k] * w01 + p10[k] * w10 + p11[k] * w11) >> 16); };
            *out++ = qRgb(blend(2), blend(1), blend(0));
        }
        sy += ystep;
    }
}

}  // namespace tilora
