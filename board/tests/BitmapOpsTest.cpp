// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BitmapOps.h"

#include "board/tests/BoardFixtures.h"

#include "common/MulDiv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using tilora::ResampleBilinear;
using tilora::TurnedClockwise;
using tilora::testkit::PlainQuarterTurn;

namespace {

// A picture of the given size whose pixels are listed row by row.
QImage Picture(int w, int h, const std::vector<QRgb>& pixels, QImage::Format format = QImage::Format_BGR888) {
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, pixels[size_t(y * w + x)]);
    return image;
}

std::vector<QRgb> Pixels(const QImage& image) {
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) out.push_back(image.pixel(x, y));
    return out;
}

const QRgb A = qRgb(1, 2, 3), B = qRgb(40, 50, 60), C = qRgb(200, 100, 0), D = qRgb(7, 8, 9), E = qRgb(90, 80, 70),
           F = qRgb(255, 254, 253);

}  // namespace

// Qt's own turns, checked as the exact permutations the pieces rely on.
TEST(TurnedClockwise, MovesEveryPixelToItsTurnedPlace) {
    struct Case { const char* name; int quarters; int w, h; std::vector<QRgb> in; int tw, th; std::vector<QRgb> out; };
    const Case cases[] = {
        // 1 wide, N high: clockwise puts source row r in column N-1-r, counter-clockwise in column r.
        {"column cw", 1, 1, 3, {A, B, C}, 3, 1, {C, B, A}},
        {"column ccw", -1, 1, 3, {A, B, C}, 3, 1, {A, B, C}},
        {"row cw", 1, 3, 1, {A, B, C}, 1, 3, {A, B, C}},
        {"row ccw", 3, 3, 1, {A, B, C}, 1, 3, {C, B, A}},
        // 3 x 2:  A B C      clockwise  D A     counter-clockwise  C F     half  F E D
        //         D E F     (2 x 3):    E B     (2 x 3):           B E           C B A
        //                               F C                        A D
        {"3x2 cw", 1, 3, 2, {A, B, C, D, E, F}, 2, 3, {D, A, E, B, F, C}},
        {"3x2 ccw", 3, 3, 2, {A, B, C, D, E, F}, 2, 3, {C, F, B, E, A, D}},
        {"3x2 half", 2, 3, 2, {A, B, C, D, E, F}, 3, 2, {F, E, D, C, B, A}},
        {"3x2 minus a half", -2, 3, 2, {A, B, C, D, E, F}, 3, 2, {F, E, D, C, B, A}},
        // Only the remainder by four counts.
        {"five is one", 5, 3, 2, {A, B, C, D, E, F}, 2, 3, {D, A, E, B, F, C}},
        {"none", 0, 3, 2, {A, B, C, D, E, F}, 3, 2, {A, B, C, D, E, F}},
        {"four", 4, 3, 2, {A, B, C, D, E, F}, 3, 2, {A, B, C, D, E, F}},
    };
    for (const auto& k : cases)
        for (const auto format : {QImage::Format_BGR888, QImage::Format_ARGB32_Premultiplied}) {
            const QImage turned = TurnedClockwise(Picture(k.w, k.h, k.in, format), k.quarters);
            EXPECT_EQ(turned.format(), format) << k.name;
            EXPECT_EQ(turned.size(), QSize(k.tw, k.th)) << k.name;
            EXPECT_EQ(Pixels(turned), k.out) << k.name;
        }
}

TEST(ResampleBilinear, SameSizeIsAnExactOpaqueCopy) {
    const QImage source = Picture(3, 2, {A, B, C, D, E, F}, QImage::Format_RGB32);
    QImage destination(3, 2, QImage::Format_ARGB32);
    ResampleBilinear(source, destination);
    EXPECT_EQ(destination.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Pixels(destination), Pixels(source));
}

TEST(ResampleBilinear, UniformColourStaysUniform) {
    // The four weights add up to 65537; the sum shifts down to the colour itself.
    for (QRgb colour : {qRgb(255, 255, 255), qRgb(10, 200, 1), qRgb(0, 0, 0)}) {
        QImage source(3, 2, QImage::Format_BGR888);
        source.fill(QColor(colour));
        QImage destination(17, 13, QImage::Format_BGR888);
        ResampleBilinear(source, destination);
        for (QRgb p : Pixels(destination)) ASSERT_EQ(p, colour);
    }
}

TEST(ResampleBilinear, MatchesHandWorkedValues) {
    struct Probe { int x, y; QRgb expected; };
    struct Case { const char* name; int ws, hs; std::vector<QRgb> in; int wd, hd; std::vector<Probe> probes; };
    const Case cases[] = {
        // One column: xstep 0, ystep 21845; weights (65536 - fy, fy + 1) on the two source rows.
        //  row 1: fy 21845 -> red 255*21846 >> 16 = 85 (84 without the + 1)
        //  row 2: fy 43690 -> red 255*43691 >> 16 = 170 (169 without it)
        {"1 wide", 1, 2, {qRgb(0, 200, 255), qRgb(255, 40, 0)}, 3, 3,
         {{0, 0, qRgb(0, 200, 255)}, {2, 1, qRgb(85, 146, 170)}, {1, 2, qRgb(170, 93, 85)}}},
        // One row: xstep 21845, ystep 0; the lower row is the clamped same row, and its
        // weight fy + 1 = 1 goes to the right pixel where w11 = MulDiv(fx, 1, 65536) rounds up.
        //  column 2: fx 43690, weights 21846, 43690, 0, 1 -> red (255*43690 + 255) >> 16 = 170
        //  (169 without the lower row's weight, or with w11 cut down to 0)
        {"1 high", 2, 1, {qRgb(0, 200, 255), qRgb(255, 40, 0)}, 3, 3,
         {{0, 0, qRgb(0, 200, 255)}, {1, 2, qRgb(84, 146, 170)}, {2, 1, qRgb(170, 93, 85)}}},
        // An exact half: 2 x 2 onto 4 x 3, at (2,1) fx 32768, fy 21845, so wy0 43691 and
        // w01 = MulDiv(32768, 43691, 65536) = 21845.5, rounded up: weights 21845, 21846, 10923, 10923.
        // Neighbours 3 apart above black: red 3*21846 >> 16 = 1 and green 3*21845 >> 16 = 0;
        // the half rounded down would swap them.
        {"half weight", 2, 2, {qRgb(0, 3, 90), qRgb(3, 0, 90), qRgb(0, 0, 0), qRgb(0, 0, 0)}, 4, 3,
         {{2, 1, qRgb(1, 0, 60)}}},
        // 2 x 2 onto the board size: xstep 78, ystep 106.
        //  (839,0):   sx 65442, weights 94, 65442, 0, 1       -> green (2*65442 + 255*1) >> 16 = 2,
        //             1 without the lower row's weight
        //  (839,619): sy 65614 reads row 1 twice, weights 94, 65364, 0, 79
        //  (420,310): weights 16342, 16334, 16435, 16426
        {"2x2 up", 2, 2, {qRgb(255, 0, 10), qRgb(0, 2, 20), qRgb(0, 0, 30), qRgb(255, 255, 40)}, 840, 620,
         {{0, 0, qRgb(255, 0, 10)}, {1, 1, qRgb(254, 0, 10)}, {839, 0, qRgb(0, 2, 19)}, {0, 619, qRgb(0, 0, 30)},
          {839, 619, qRgb(254, 254, 39)}, {420, 310, qRgb(127, 64, 25)}}},
        // 3 x 3 onto 2 x 2: steps of exactly one pixel pick the top-left four source pixels.
        {"3x3 down", 3, 3, {A, B, C, D, E, F, C, B, A}, 2, 2, {{0, 0, A}, {1, 0, B}, {0, 1, D}, {1, 1, E}}},
    };
    for (const auto& k : cases) {
        QImage destination(k.wd, k.hd, QImage::Format_RGB32);
        ResampleBilinear(Picture(k.ws, k.hs, k.in), destination);
        ASSERT_EQ(destination.format(), QImage::Format_ARGB32_Premultiplied) << k.name;
        ASSERT_EQ(destination.size(), QSize(k.wd, k.hd)) << k.name;
        for (const auto& p : k.probes)
            EXPECT_EQ(destination.pixel(p.x, p.y) & RGB_MASK, p.expected & RGB_MASK)
                << k.name << " at " << p.x << "," << p.y << " got " << std::hex << destination.pixel(p.x, p.y);
    }
}

TEST(ResampleBilinear, OneWideSourceFillsEveryColumnAlike) {
    QImage destination(5, 4, QImage::Format_BGR888);
    ResampleBilinear(Picture(1, 2, {qRgb(0, 200, 255), qRgb(255, 40, 0)}), destination);
    for (int y = 0; y < 4; ++y)
        for (int x = 1; x < 5; ++x) EXPECT_EQ(destination.pixel(x, y), destination.pixel(0, y)) << x << "," << y;
}

// Plain implementations of the same formulas, pixel by pixel through QImage's
// own accessors, to hold the fast ones to every bit on pictures of all shapes.
namespace reference {

QImage ResampleBilinear(const QImage& source, QSize size) {
    const int ws = source.width(), hs = source.height(), wd = size.width(), hd = size.height();
    if (ws == wd && hs == hd) return source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    const uint32_t xstep = uint32_t(tilora::MulDiv(ws - 1, 65536, wd));
    const uint32_t ystep = uint32_t(tilora::MulDiv(hs - 1, 65536, hd));
    uint32_t sy = 0;
    for (int y = 0; y < hd; ++y, sy += ystep) {
        const int iy = int(sy >> 16);
        const int iy1 = iy < hs - 1 ? iy + 1 : iy;
        const uint32_t fy = sy & 0xFFFF;
        const uint32_t wy0 = 65536 - fy, wy1 = fy + 1;
        uint32_t sx = 0;
        for (int x = 0; x < wd; ++x, sx += xstep) {
            const int ix = int(sx >> 16);
            const int ix1 = std::min(ix + 1, ws - 1);
            const int fx = int(sx & 0xFFFF);
            const uint32_t w01 = uint32_t(tilora::MulDiv(fx, int(wy0), 65536));
            const uint32_t w11 = uint32_t(tilora::MulDiv(fx, int(wy1), 65536));
            const uint32_t w00 = wy0 - w01, w10 = wy1 - w11;
            const QRgb p00 = source.pixel(ix, iy), p01 = source.pixel(ix1, iy);
            const QRgb p10 = source.pixel(ix, iy1), p11 = source.pixel(ix1, iy1);
            const auto blend = [&](int (*channel)(QRgb)) {
                return int((channel(p00) * w00 + channel(p01) * w01 + channel(p10) * w10 + channel(p11) * w11) >> 16);
            };
            out.setPixel(x, y, qRgb(blend(qRed), blend(qGreen), blend(qBlue)));
        }
    }
    return out;
}

}  // namespace reference

namespace {

QImage RandomPicture(int width, int height, std::mt19937& engine, QImage::Format format = QImage::Format_BGR888) {
    QImage picture(width, height, format);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(byte(engine), byte(engine), byte(engine)));
    return picture;
}

// The first pixel where two pictures differ, for the failure message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK)) {
                std::ostringstream text;
                text << "first difference at " << x << "," << y << ": " << std::hex << a.pixel(x, y) << " against "
                     << b.pixel(x, y);
                return text.str();
            }
    return "same pixels";
}

struct Sizes {
    int ws, hs, wd, hd;
};
// Down- and up-scaling, odd sizes, sides of one pixel, and the sizes of the
// game (photos and portraits to the board picture, pieces), odd row counts,
// rows of one pixel, a one-pixel column and one very wide row.
const Sizes kResizeSizes[] = {
    {1, 1, 7, 5},     {1, 9, 13, 4},   {9, 1, 4, 13},    {2, 2, 840, 620}, {2, 3, 5, 7},     {5, 4, 2, 2},
    {17, 13, 3, 1},   {3, 5, 1, 1},    {31, 17, 97, 61}, {101, 67, 33, 29}, {640, 480, 840, 620},
    {1503, 997, 840, 620}, {997, 1503, 840, 620}, {841, 621, 840, 620}, {62, 51, 63, 50}, {1, 2, 1, 3},
    {1503, 997, 840, 619}, {300, 7, 257, 255}, {9, 7, 8192, 5}, {7, 5, 16384, 2}, {3, 50, 1, 32769},
    {5, 3, 40000, 1},
};

}  // namespace

TEST(ResampleBilinear, MatchesThePlainFormulasOnRandomPictures) {
    std::mt19937 engine(17);
    for (const auto& k : kResizeSizes) {
        for (const auto format : {QImage::Format_BGR888, QImage::Format_RGB32}) {
            const QImage source = RandomPicture(k.ws, k.hs, engine, format);
            QImage destination(k.wd, k.hd, QImage::Format_BGR888);
            ResampleBilinear(source, destination);
            const QImage expected = reference::ResampleBilinear(source, {k.wd, k.hd});
            ASSERT_EQ(destination.format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_TRUE(destination == expected) << k.ws << "x" << k.hs << " to " << k.wd << "x" << k.hd << ": "
                                                 << FirstDifference(destination, expected);
        }
    }
}

TEST(TurnedClockwise, MatchesThePlainTurnOnRandomPictures) {
    std::mt19937 engine(23);
    // Odd sizes, the pieces' and the board picture's, in both orientations.
    const QSize sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}, {62, 51}, {51, 62}, {188, 144}, {104, 82}, {33, 65}, {840, 620},
                           {701, 301}, {65, 300}, {2100, 17}};
    for (const QSize size : sizes) {
        const QImage source = RandomPicture(size.width(), size.height(), engine);
        const QImage clockwise = PlainQuarterTurn(90, source);
        struct Turn { int quarters; QImage expected; };
        const Turn turns[] = {{1, clockwise}, {2, PlainQuarterTurn(90, clockwise)}, {3, PlainQuarterTurn(-90, source)}};
        for (const Turn& t : turns) {
            const QImage turned = TurnedClockwise(source, t.quarters);
            EXPECT_TRUE(turned == t.expected) << size.width() << "x" << size.height() << " by " << t.quarters
                                              << ": " << FirstDifference(turned, t.expected);
        }
    }
}
