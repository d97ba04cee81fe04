#include "board/BitmapOps.h"

#include "common/MulDiv.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tilora {
namespace {

constexpr QImage::Format kPixelFormat = QImage::Format_BGR888;
constexpr int kBytesPerPixel = 3;
constexpr uint32_t kOne = 65536;  // 1.0 in 16.16 fixed point

QImage As24Bit(const QImage& image) {
    return image.format() == kPixelFormat ? image : image.convertToFormat(kPixelFormat);
}

}  // namespace

void RotateQuarter(int angle, const QImage& source, QImage& destination) {
    const QImage s = As24Bit(source);  // holds the pixels even when destination is source
    const int w = s.width();
    const int h = s.height();
    QImage d(h, w, kPixelFormat);
    uchar* dbits = d.bits();
    const qsizetype dstride = d.bytesPerLine();
    const bool clockwise = angle > 0;
    for (int r = 0; r < h; ++r) {
        const uchar* from = s.constScanLine(r);
        // Source row r becomes destination column h-1-r (clockwise) or r (counter-clockwise).
        const int dx = clockwise ? h - 1 - r : r;
        for (int c = 0; c < w; ++c) {
            const int dy = clockwise ? c : w - 1 - c;
            std::memcpy(dbits + dy * dstride + dx * kBytesPerPixel, from + c * kBytesPerPixel, kBytesPerPixel);
        }
    }
    destination = d;
}

void ResampleBilinear(const QImage& source, QImage& destination) {
    const QImage s = As24Bit(source);
    const int ws = s.width();
    const int hs = s.height();
    const int wd = destination.width();
    const int hd = destination.height();
    if (ws == wd && hs == hd) {
        destination = s.copy();
        return;
    }
    if (destination.format() != kPixelFormat) destination = QImage(wd, hd, kPixelFormat);
    if (ws == 0 || hs == 0 || wd == 0 || hd == 0) return;  // nothing to read or nothing to fill

    const uint32_t xstep = uint32_t(MulDiv(ws - 1, int(kOne), wd));
    const uint32_t ystep = uint32_t(MulDiv(hs - 1, int(kOne), hd));
    const uchar* sbits = s.constBits();
    const qsizetype sstride = s.bytesPerLine();
    uchar* dbits = destination.bits();
    const qsizetype dstride = destination.bytesPerLine();

    uint32_t sy = 0;
    for (int y = 0; y < hd; ++y) {
        // Clamping iy and ix only guards memory; with the steps above they never exceed the last index.
        const int iy = std::min(int(sy >> 16), hs - 1);
        const uint32_t fy = sy & 0xFFFF;
        const uchar* row0 = sbits + iy * sstride;
        const uchar* row1 = iy < hs - 1 ? row0 + sstride : row0;
        const uint32_t wy0 = (~sy & 0xFFFF) + 1;  // 65536 - fy
        const uint32_t wy1 = fy + 1;
        uchar* out = dbits + y * dstride;
        uint32_t sx = 0;
        for (int x = 0; x < wd; ++x) {
            const int ix = std::min(int(sx >> 16), ws - 1);
            const int ix1 = std::min(ix + 1, ws - 1);
            const int fx = int(sx & 0xFFFF);
            const uint32_t w01 = uint32_t(MulDiv(fx, int(wy0), int(kOne)));
            const uint32_t w00 = wy0 - w01;
            const uint32_t w11 = uint32_t(MulDiv(fx, int(wy1), int(kOne)));
            const uint32_t w10 = wy1 - w11;
            const uchar* p00 = row0 + ix * kBytesPerPixel;
            const uchar* p01 = row0 + ix1 * kBytesPerPixel;
            const uchar* p10 = row1 + ix * kBytesPerPixel;
            const uchar* p11 = row1 + ix1 * kBytesPerPixel;
            for (int k = 0; k < kBytesPerPixel; ++k)
                out[k] = uchar((p00[k] * w00 + p01[k] * w01 + p10[k] * w10 + p11[k] * w11) >> 16);
            out += kBytesPerPixel;
            sx += xstep;
        }
        sy += ystep;
    }
}

}  // namespace tilora
