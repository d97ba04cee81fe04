// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/tests/BoardFixtures.h"

#include <memory>
#include <random>

namespace tilora::testkit {

QRgb NumberedColour(int x, int y) {
    // Distinct for every pixel of the board picture.
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

QImage NumberedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, NumberedColour(x, y));
    return picture;
}

RandomInt LowestDraw() {
    return [](int low, int) { return low; };
}
RandomInt HighestDraw() {
    return [](int, int high) { return high; };
}

RandomInt SeededDraw(unsigned seed) {
    // The engine is held by shared pointer, so copies of the returned function carry on one
    // sequence instead of each starting again from the seed.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*engine); };
}

QImage PlainQuarterTurn(int angle, const QImage& source) {
    // 32-bit pixels are moved as they are: a premultiplied one would not
    // survive pixel() and setPixel() unchanged.
    const bool wide = source.depth() == 32;
    QImage turned(source.height(), source.width(), wide ? source.format() : QImage::Format_BGR888);
    const int w = source.width(), h = source.height();
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const QPoint to = angle > 0 ? QPoint(h - 1 - r, c) : QPoint(r, w - 1 - c);
            if (wide)
                reinterpret_cast<QRgb*>(turned.scanLine(to.y()))[to.x()] = reinterpret_cast<const QRgb*>(source.constScanLine(r))[c];
            else
                turned.setPixel(to, source.pixel(c, r));
        }
    return turned;
}

}  // namespace tilora::testkit
