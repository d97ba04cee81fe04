// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <initializer_list>

#include "intake/PictureIntake.h"
#include "intake/tests/IntakeChecks.h"

using namespace tilora;
using namespace tilora::testkit;

namespace {

// BMP files of every kind the reader takes, and the malformed ones it refuses.
using BitmapReaderTest = PictureFileTest;

// The picture the hand-written run-length codes below draw: 8 x 4 pixels of
// palette entries 0 (red) and 1 (blue); '.' is a pixel the code skips.
constexpr const char* kSkippingRows[] = {"...B....", "RBR.....", "BB...BBB", "RRRRRRRR"};

QImage SkippingPicture() {
    QImage picture(8, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const char c = kSkippingRows[y][x];
            picture.setPixel(x, y, c == 'R' ? qRgb(255, 0, 0) : c == 'B' ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
        }
    return picture;
}

QByteArray Rle(std::initializer_list<int> codes) {
    QByteArray bytes;
    for (int code : codes) bytes.append(char(code));
    return bytes;
}

constexpr quint32 kRle8 = 1, kRle4 = 2;

TEST_F(BitmapReaderTest, BitmapPixelsThatTheFileSkipsOrLacksComeOutWhite) {
    const QByteArray redBlue = Palette({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Bottom row first: runs, line ends, a move of 3 right, a literal of 3, a move one row up, an early end.
    const QByteArray code8 = Rle({8, 0, 0, 0, 2, 1, 0, 2, 3, 0, 3, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 2, 0, 1, 1, 1, 0, 1});
    const QByteArray code4 = Rle({8, 0x00, 0, 0, 2, 0x11, 0, 2, 3, 0, 3, 0x11, 0, 0, 0, 3, 0x01, 0x00, 0, 2, 0, 1, 1, 0x11, 0, 1});
    // Plain 8-bit rows whose index 7 has no palette entry: the skipped places of the picture above.
    QByteArray rows;
    for (int y = 3; y >= 0; --y) {
        for (int x = 0; x < 8; ++x) rows.append(char(kSkippingRows[y][x] == 'R' ? 0 : kSkippingRows[y][x] == 'B' ? 1 : 7));
    }
    struct Case { const char* name; QByteArray bytes; };
    const Case cases[] = {
        {"rle8.bmp", BmpFile(8, 4, 8, kRle8, redBlue, code8)},
        {"rle4.bmp", BmpFile(8, 4, 4, kRle4, redBlue, code4)},
        {"short-palette.bmp", BmpFile(8, 4, 8, 0, redBlue, rows)},
    };
    const QImage expected = SkippingPicture().convertToFormat(QImage::Format_BGR888);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(c.name, c.bytes);
        for (int run = 0; run < 2; ++run) {  // whatever the memory held before, the same picture
            DirtyFreshMemory(expected.sizeInBytes() * 4);
            EXPECT_EQ(LoadPictureFile(path), expected);
        }
    }
}

TEST_F(BitmapReaderTest, MalformedRunLengthCodesAreRefused) {
    const QByteArray redBlue = Palette({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    struct Case { const char* what; int height; QByteArray code; };
    const Case cases[] = {
        {"a run past the end of its row", 4, Rle({9, 0, 0, 1})},
        {"a literal past the end of its row", 4, Rle({0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
        {"a move out of the picture, then a pixel", 4, Rle({0, 2, 9, 0, 1, 1, 0, 1})},
        {"a pixel above the top row", 4, Rle({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1})},
        {"a literal cut short by the end of the file", 4, Rle({0, 6, 0, 1})},
        {"a move cut short", 4, Rle({0, 2, 1})},
        {"stored top-down", -4, Rle({8, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write("bad-rle.bmp", BmpFile(8, c.height, 8, kRle8, redBlue, c.code));
        EXPECT_EQ(ErrorText([&] { OpenPictureFile(path); }), QStringLiteral("Bitmap image is not valid"));
    }
}

TEST_F(BitmapReaderTest, BitmapsWithAnyContiguousChannelMasksKeepTheirColours) {
    const QImage picture = Quarters(64, 48);
    struct Case { const char* what; int bits; QList<quint32> masks; };
    const Case cases[] = {
        {"5-6-5", 16, {0xF800, 0x07E0, 0x001F}},
        {"3-10-3", 16, {0x0038, 0xFFC0, 0x0007}},
        {"1-9-2, 4 alpha", 16, {0x0800, 0x01FF, 0x0600, 0xF000}},
        {"7-18-7", 32, {0xFE000000, 0x01FFFF80, 0x0000007F}},
        {"11-11-10", 32, {0xFFE00000, 0x001FFC00, 0x000003FF}},
        {"10-10-10, 2 alpha", 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}},
        {"6-17-5, 4 alpha", 32, {0x0FC00000, 0x003FFFE0, 0x0000001F, 0xF0000000}},
        {"green above red, 4 alpha", 32, {0x0000FF00, 0x0FFF0000, 0x000000FF, 0xF0000000}},
    };
    const QImage expected = picture.convertToFormat(QImage::Format_BGR888);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadPictureFile(Write("masks.bmp", BmpWithMasks(picture, c.bits, c.masks))), expected);
    }
    // Bits that are not side by side make no channel.
    EXPECT_EQ(ErrorText([&] { OpenPictureFile(Write("gaps.bmp", BmpWithMasks(picture, 16, {0xF00F, 0x0FF0, 0}))); }),
              QStringLiteral("Bitmap image is not valid"));
}

}  // namespace
