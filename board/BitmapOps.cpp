// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BitmapOps.h"

#include "common/MulDiv.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tilora {
namespace {

constexpr QImage::Format kPixelFormat = QImage::Format_BGR888;
constexpr int kBytesPerPixel = 3;
constexpr uint32_t kOne = 65536;  // 1.0 in 16.16 fixed point

// A quarter turn walks the source by columns; it is done in tiles that keep
// the source rows it reads and the destination rows it writes in the cache.
constexpr int kTurnTileColumns = 32;  // destination columns (source rows) of a tile
constexpr int kTurnTileRows = 64;     // destination rows (source columns) of a tile

QImage As24Bit(const QImage& image) {
    return image.format() == kPixelFormat ? image : image.convertToFormat(kPixelFormat);
}

// Makes destination a 24-bit image of that size whose pixels may be written:
// the caller's own when it has that shape and shares its pixels with nobody
// (a source that is the same picture is held elsewhere, so it never is).
void PrepareDestination(QImage& destination, QSize size) {
    if (destination.size() != size || destination.format() != kPixelFormat || !destination.isDetached())
        destination = QImage(size, kPixelFormat);
}

// Moves one pixel with a four-byte copy whose fourth byte the next pixel
// written overwrites: the caller makes sure that byte is inside both images.
inline void CopyPixelWide(uchar* to, const uchar* from) {
    uint32_t pixel;
    std::memcpy(&pixel, from, sizeof pixel);
    std::memcpy(to, &pixel, sizeof pixel);
}

inline void CopyPixel(uchar* to, const uchar* from) { std::memcpy(to, from, kBytesPerPixel); }

// MulDiv(f, w, 65536) for 0 <= f < 65536 and 0 <= w <= 65537: the product and
// the rounding half fit in 32 bits, and both operands are never negative.
inline uint32_t ScaleWeight(uint32_t f, uint32_t w) { return (f * w + kOne / 2) >> 16; }

}  // namespace

void RotateQuarter(int angle, const QImage& source, QImage& destination) {
    const QImage s = As24Bit(source);  // holds the pixels even when destination is source
    const int w = s.width();
    const int h = s.height();
    PrepareDestination(destination, QSize(h, w));
    if (destination.isNull()) return;  // no memory for it (or nothing to turn): the caller sees a null picture
    const uchar* sbits = s.constBits();
    const qsizetype sstride = s.bytesPerLine();
    uchar* dbits = destination.bits();
    const qsizetype dstride = destination.bytesPerLine();
    const bool clockwise = angle > 0;
    // Destination row i, column j shows source column c = i (clockwise) or
    // w-1-i (counter-clockwise), row h-1-j (clockwise) or j: along a
    // destination row the source is walked one row step at a time.
    const uchar* rowOfColumn0 = sbits + (clockwise ? (h - 1) * sstride : 0);
    const qsizetype step = clockwise ? -sstride : sstride;
    for (int i0 = 0; i0 < w; i0 += kTurnTileRows) {
        const int i1 = std::min(i0 + kTurnTileRows, w);
        for (int j0 = 0; j0 < h; j0 += kTurnTileColumns) {
            const int j1 = std::min(j0 + kTurnTileColumns, h);
            for (int i = i0; i < i1; ++i) {
                const int c = clockwise ? i : w - 1 - i;
                const uchar* from = rowOfColumn0 + j0 * step + c * kBytesPerPixel;
                uchar* to = dbits + i * dstride + j0 * kBytesPerPixel;
                int j = j0;
                // Wide copies while the fourth byte is the next pixel in both
                // rows: not in the source's last column, not for the last pixel
                // of a destination row (writing goes left to right).
                const int wideEnd = c < w - 1 ? std::min(j1, h - 1) : j0;
                for (; j < wideEnd; ++j, from += step, to += kBytesPerPixel) CopyPixelWide(to, from);
                for (; j < j1; ++j, from += step, to += kBytesPerPixel) CopyPixel(to, from);
            }
        }
    }
}

void RotateHalf(const QImage& source, QImage& destination) {
    const QImage s = As24Bit(source);  // holds the pixels even when destination is source
    const int w = s.width();
    const int h = s.height();
    PrepareDestination(destination, s.size());
    if (destination.isNull()) return;  // no memory for it (or nothing to turn)
    const uchar* sbits = s.constBits();
    const qsizetype sstride = s.bytesPerLine();
    uchar* dbits = destination.bits();
    const qsizetype dstride = destination.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        const uchar* from = sbits + (h - 1 - y) * sstride + (w - 1) * kBytesPerPixel;
        uchar* to = dbits + y * dstride;
        // Wide copies while the fourth byte is the next pixel in both rows:
        // not from the source's last column (the first pixel written), not
        // for the last pixel of a destination row (writing goes left to right).
        int x = 0;
        for (; x < std::min(w, 1); ++x, from -= kBytesPerPixel, to += kBytesPerPixel) CopyPixel(to, from);
        for (; x < w - 1; ++x, from -= kBytesPerPixel, to += kBytesPerPixel) CopyPixelWide(to, from);
        for (; x < w; ++x, from -= kBytesPerPixel, to += kBytesPerPixel) CopyPixel(to, from);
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
        destination = s.copy();
        return;
    }
    if (destination.format() != kPixelFormat) destination = QImage(wd, hd, kPixelFormat);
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
        column = {ix * kBytesPerPixel, std::min(ix + 1, ws - 1) * kBytesPerPixel, sx & 0xFFFF};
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
        uchar* out = dbits + y * dstride;
        for (const auto& column : columns) {
            const uint32_t w01 = ScaleWeight(column.fx, wy0);
            const uint32_t w00 = wy0 - w01;
            const uint32_t w11 = ScaleWeight(column.fx, wy1);
            const uint32_t w10 = wy1 - w11;
            const uchar* p00 = row0 + column.offset0;
            const uchar* p01 = row0 + column.offset1;
            const uchar* p10 = row1 + column.offset0;
            const uchar* p11 = row1 + column.offset1;
            // Each of blue, green and red on its own, summed in unsigned 32 bits.
            const auto blend = [&](int k) { return uchar((p00[k] * w00 + p01[k] * w01 + p10[k] * w10 + p11[k] * w11) >> 16); };
            out[0] = blend(0);
            out[1] = blend(1);
            out[2] = blend(2);
            out += kBytesPerPixel;
        }
        sy += ystep;
    }
}

}  // namespace tilora
