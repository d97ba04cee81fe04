#include "board/BitmapOps.h"

#include <gtest/gtest.h>

#include <vector>

using tilora::ResampleBilinear;
using tilora::RotateQuarter;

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

TEST(RotateQuarter, MovesEveryPixelToItsTurnedPlace) {
    struct Case { const char* name; int angle; int w, h; std::vector<QRgb> in; int tw, th; std::vector<QRgb> out; };
    const Case cases[] = {
        // 1 wide, N high: clockwise puts source row r in column N-1-r, counter-clockwise in column r.
        {"column cw", 90, 1, 3, {A, B, C}, 3, 1, {C, B, A}},
        {"column ccw", -90, 1, 3, {A, B, C}, 3, 1, {A, B, C}},
        {"row cw", 90, 3, 1, {A, B, C}, 1, 3, {A, B, C}},
        {"row ccw", -90, 3, 1, {A, B, C}, 1, 3, {C, B, A}},
        // 3 x 2:  A B C      clockwise  D A     counter-clockwise  C F
        //         D E F     (2 x 3):    E B     (2 x 3):           B E
        //                               F C                        A D
        {"3x2 cw", 90, 3, 2, {A, B, C, D, E, F}, 2, 3, {D, A, E, B, F, C}},
        {"3x2 ccw", -90, 3, 2, {A, B, C, D, E, F}, 2, 3, {C, F, B, E, A, D}},
        // Only the sign counts.
        {"180 is one turn", 180, 3, 2, {A, B, C, D, E, F}, 2, 3, {D, A, E, B, F, C}},
        {"270 is one turn", 270, 3, 2, {A, B, C, D, E, F}, 2, 3, {D, A, E, B, F, C}},
        {"1 is one turn", 1, 3, 2, {A, B, C, D, E, F}, 2, 3, {D, A, E, B, F, C}},
        {"0 turns back", 0, 3, 2, {A, B, C, D, E, F}, 2, 3, {C, F, B, E, A, D}},
        {"-270 turns back", -270, 3, 2, {A, B, C, D, E, F}, 2, 3, {C, F, B, E, A, D}},
    };
    for (const auto& k : cases) {
        QImage turned;
        RotateQuarter(k.angle, Picture(k.w, k.h, k.in), turned);
        EXPECT_EQ(turned.format(), QImage::Format_BGR888) << k.name;
        EXPECT_EQ(turned.size(), QSize(k.tw, k.th)) << k.name;
        EXPECT_EQ(Pixels(turned), k.out) << k.name;
    }
}

TEST(RotateQuarter, WorksInPlaceAndFourTurnsGiveBackTheStart) {
    const QImage start = Picture(3, 2, {A, B, C, D, E, F}, QImage::Format_RGB32);
    QImage picture = start;
    for (int i = 0; i < 4; ++i) RotateQuarter(90, picture, picture);
    EXPECT_EQ(picture.format(), QImage::Format_BGR888);
    EXPECT_EQ(picture.size(), start.size());
    EXPECT_EQ(Pixels(picture), Pixels(start));
    // The caller's other copies of the picture keep their pixels.
    EXPECT_EQ(start.format(), QImage::Format_RGB32);
}

TEST(ResampleBilinear, SameSizeIsAnExactCopyIn24Bits) {
    const QImage source = Picture(3, 2, {A, B, C, D, E, F}, QImage::Format_RGB32);
    QImage destination(3, 2, QImage::Format_ARGB32);
    ResampleBilinear(source, destination);
    EXPECT_EQ(destination.format(), QImage::Format_BGR888);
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
        // One column: xstep 0, ystep 16384; weights (65536 - fy, fy + 1) on the two source rows.
        {"1 wide", 1, 2, {qRgb(0, 200, 255), qRgb(255, 40, 0)}, 3, 4,
         {{0, 0, qRgb(0, 200, 255)}, {2, 1, qRgb(63, 160, 191)}, {1, 2, qRgb(127, 120, 127)}, {2, 3, qRgb(191, 80, 63)}}},
        // One row: ystep 0, the lower row is the clamped same row; w11 = MulDiv(fx, 1, 65536) rounds 0.5 up.
        {"1 high", 2, 1, {qRgb(0, 200, 255), qRgb(255, 40, 0)}, 4, 3,
         {{0, 0, qRgb(0, 200, 255)}, {1, 2, qRgb(63, 160, 191)}, {2, 1, qRgb(127, 120, 127)}, {3, 0, qRgb(191, 80, 63)}}},
        // 2 x 2 onto the board size: xstep 78, ystep 106.
        //  (839,0):   sx 65442, weights 94, 65442, 0, 1       -> green 255*65443 >> 16 = 254
        //  (839,619): sy 65614 reads row 1 twice, weights 94, 65364, 0, 79
        //  (420,310): weights 16342, 16334, 16435, 16426
        {"2x2 up", 2, 2, {qRgb(255, 0, 10), qRgb(0, 255, 20), qRgb(0, 0, 30), qRgb(255, 255, 40)}, 840, 620,
         {{0, 0, qRgb(255, 0, 10)}, {1, 1, qRgb(254, 0, 10)}, {839, 0, qRgb(0, 254, 19)}, {0, 619, qRgb(0, 0, 30)},
          {839, 619, qRgb(254, 254, 39)}, {420, 310, qRgb(127, 127, 25)}}},
        // 3 x 3 onto 2 x 2: steps of exactly one pixel pick the top-left four source pixels.
        {"3x3 down", 3, 3, {A, B, C, D, E, F, C, B, A}, 2, 2, {{0, 0, A}, {1, 0, B}, {0, 1, D}, {1, 1, E}}},
    };
    for (const auto& k : cases) {
        QImage destination(k.wd, k.hd, QImage::Format_RGB32);
        ResampleBilinear(Picture(k.ws, k.hs, k.in), destination);
        ASSERT_EQ(destination.format(), QImage::Format_BGR888) << k.name;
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
