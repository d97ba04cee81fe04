// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <jerror.h>

#include <QDir>

#include "board/BitmapOps.h"
#include "board/PuzzleBoard.h"
#include "intake/PictureIntake.h"
#include "intake/tests/IntakeChecks.h"

using namespace tilora;
using namespace tilora::testkit;

namespace {

// Picture files of every format and shape made into board pictures, and the messages for those that cannot be.
using PictureIntakeTest = PictureFileTest;

TEST_F(PictureIntakeTest, PicturesOfEveryShapeBecomeTheBoardPicture) {
    struct Case { int width, height; bool turned; };
    // Only a picture higher than wide is turned: the square 700 x 700 stays upright. The widths
    // all differ, so each case gets a file name of its own.
    for (const Case c : {Case{800, 600, false}, Case{600, 800, true}, Case{700, 700, false}, Case{840, 620, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QImage original = Quarters(c.width, c.height);
        const QImage board = OpenPictureFile(Write(QStringLiteral("p%1.png").arg(c.width), EncodeWithQt(original, "png")));
        ASSERT_EQ(board.size(), QSize(840, 620));
        EXPECT_EQ(board.format(), QImage::Format_ARGB32_Premultiplied);
        // The whole board is compared pixel by pixel with one built from the original in memory;
        // the two corner checks below then tell which way a wrong picture was turned.
        EXPECT_EQ(board, ExpectedBoard(original, c.turned));
        // Counter-clockwise: the top edge ends on the left, the top-right corner at the top left.
        EXPECT_EQ(Distance(board, 10, 10, c.turned ? Qt::green : Qt::red), 0);
        EXPECT_EQ(Distance(board, 10, 610, c.turned ? Qt::red : Qt::yellow), 0);
    }
    // A picture already of board size must come through unchanged, with no resampling to blur or
    // shift a pixel.
    const QImage exact = Quarters(840, 620);
    EXPECT_EQ(OpenPictureFile(Write("exact.bmp", EncodeWithQt(exact, "bmp"))), exact.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(PictureIntakeTest, EveryFormatIsReadByItsExtensionOrContent) {
    const QImage picture = Quarters(64, 48);
    struct Case { QString name; QByteArray bytes; int tolerance; };
    // Lossless formats have to give back the exact colours, so their tolerance is 0; JPEG loses a
    // little and gets 8. ThresholdDither keeps the reduction to a palette from scattering pixels
    // of other colours over the flat quarters, which would spoil an exact comparison. The last
    // three names have no extension, so only the content can choose their reader.
    const Case cases[] = {
        {"qt.bmp", EncodeWithQt(picture, "bmp"), 0},
        {"palette.bmp", EncodeWithQt(picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), "bmp"), 0},
        {"top-down.bmp", Bmp24(picture, true), 0},
        {"bottom-up.BMP", Bmp24(picture, false), 0},
        {"rle.bmp", BmpRle8(picture), 0},
        {"plain.png", EncodeWithQt(picture, "png"), 0},
        {"interlaced.png", InterlacedPng(picture), 0},
        {"16-bit.png", EncodeWithQt(picture.convertToFormat(QImage::Format_RGBA64), "png"), 0},
        {"palette.png", EncodeWithQt(picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), "png"), 0},
        {"palette.gif", Gif({picture}), 0},
        {"icon.ico", EncodeWithQt(Quarters(48, 48).scaled(64, 48), "ico"), 0},
        {"photo.jpg", EncodeJpeg(picture), 8},
        {"photo.JPEG", EncodeJpeg(picture), 8},
        {"progressive.jpg", EncodeJpeg(picture, JpegKind::Progressive), 8},
        {"png-without-extension", EncodeWithQt(picture, "png"), 0},
        {"jpeg-without-extension", EncodeJpeg(picture), 8},
        {"bmp-without-extension", Bmp24(picture, true), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // LoadPictureFile stops before the turning and stretching for the board, which is why the
        // picture is expected at its own 64 x 48 size and in BGR888.
        const QImage loaded = LoadPictureFile(Write(c.name, c.bytes));
        ASSERT_EQ(loaded.size(), QSize(64, 48));
        EXPECT_EQ(loaded.format(), QImage::Format_BGR888);
        ExpectQuarters(loaded, c.tolerance);
    }
    // A grey picture no longer has the four quarter colours, so it is compared with Qt's own
    // widening of the same grey levels to BGR888.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_EQ(LoadPictureFile(Write("grey.png", EncodeWithQt(grey, "png"))), grey.convertToFormat(QImage::Format_BGR888));
}

TEST_F(PictureIntakeTest, SeeThroughPartsComeOutWhite) {
    QImage png(40, 20, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) png.setPixel(x, y, qRgba(255, 0, 0, 128));
    const QImage fromPng = LoadPictureFile(Write("alpha.png", EncodeWithQt(png, "png")));
    EXPECT_EQ(Distance(fromPng, 5, 5, Qt::white), 0);
    // Alpha 128 of 255 leaves 127 parts of white, so green and blue come out at 127 while red
    // stays 255; a difference of 1 allows for rounding.
    EXPECT_LE(Distance(fromPng, 30, 5, QColor(255, 127, 127)), 1);  // half red over white

    // A GIF whose see-through colour is the palette entry of the left half.
    QImage gif(40, 20, QImage::Format_RGB32);
    gif.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) gif.setPixel(x, y, qRgb(0, 0, 0));
    // Qt decides the order of the palette, so black's index is looked up in the same kind of
    // conversion instead of being assumed. It has to be the entry that the GIF's own palette gives
    // to black, or the left half would stay black.
    const int blackIndex = gif.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).colorTable().indexOf(qRgb(0, 0, 0));
    const QImage fromGif = LoadPictureFile(Write("see-through.gif", Gif({gif}, blackIndex)));
    EXPECT_EQ(Distance(fromGif, 5, 5, Qt::white), 0);
    EXPECT_EQ(Distance(fromGif, 30, 5, Qt::blue), 0);
}

TEST_F(PictureIntakeTest, AnimatedGifGivesItsFirstFrameAndIconsTheirLargestSize) {
    // The frames are of one plain colour each, so a reader that went on to the second frame would
    // show blue in the middle.
    QImage red(30, 20, QImage::Format_RGB32), blue(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const QImage frame = LoadPictureFile(Write("animated.gif", Gif({red, blue})));
    EXPECT_EQ(Distance(frame, 15, 10, Qt::red), 0);

    // The largest size stands between the two others, so neither taking the first entry nor taking
    // the last one would pass.
    const QImage icon = LoadPictureFile(Write("sizes.ico", IconWithSizes({16, 48, 32})));
    EXPECT_EQ(icon.size(), QSize(48, 48));
    ExpectQuarters(icon, 0);
}

TEST_F(PictureIntakeTest, MetafilesAreDrawnAtTheirOwnSizeOnWhite) {
    // The rectangle covers x 20 to 59 and y 10 to 29. The points checked below lie at least 5
    // pixels to either side of its edges, so a drawing that is shifted or stretched over the page
    // puts the wrong colour under one of them.
    const QRect rectangle(20, 10, 40, 20);
    struct Case { QString name; QByteArray bytes; };
    // All seven must give the same 100 x 50 page. With tight bounds the size can come only from
    // the frame; at 1440 units per inch the page is 1500 x 750 units and must be scaled back; the
    // moved origin, -900 units or 60 pixels, must be subtracted before drawing.
    const Case cases[] = {
        {"drawing.emf", Emf(100, 50, rectangle, qRgb(255, 0, 0))},
        {"tight-bounds.emf", Emf(100, 50, rectangle, qRgb(255, 0, 0), true)},
        {"drawing.WMF", PlaceableWmf(100, 50, rectangle, qRgb(255, 0, 0))},
        {"twips.wmf", PlaceableWmf(100, 50, rectangle, qRgb(255, 0, 0), 1440)},
        {"moved-origin.wmf", PlaceableWmf(100, 50, rectangle, qRgb(255, 0, 0), 1440, QPoint(-900, 700))},
        {"emf-without-extension", Emf(100, 50, rectangle, qRgb(255, 0, 0))},
        {"wmf-without-extension", PlaceableWmf(100, 50, rectangle, qRgb(255, 0, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QImage page = LoadPictureFile(Write(c.name, c.bytes));
        ASSERT_EQ(page.size(), QSize(100, 50));
        EXPECT_EQ(Distance(page, 40, 20, Qt::red), 0);
        EXPECT_EQ(Distance(page, 25, 15, Qt::red), 0);  // the rectangle keeps its place on the page
        EXPECT_EQ(Distance(page, 55, 25, Qt::red), 0);
        EXPECT_EQ(Distance(page, 5, 5, Qt::white), 0);
        EXPECT_EQ(Distance(page, 15, 20, Qt::white), 0);
        EXPECT_EQ(Distance(page, 65, 20, Qt::white), 0);
        EXPECT_EQ(Distance(page, 90, 45, Qt::white), 0);
    }
}

TEST_F(PictureIntakeTest, BadFilesGetTheirReadersMessage) {
    const QImage picture = Quarters(64, 48);
    const QByteArray garbage("This is a text file, not a picture at all.\n");
    const QByteArray jpeg = EncodeJpeg(picture);
    const QByteArray bmp = Bmp24(picture, false);
    const QString bitmap = QStringLiteral("Bitmap image is not valid");
    const QString metafile = QStringLiteral("Metafile is not valid");
    const QString gif = QStringLiteral("GIF image is not valid");
    const QString png = QStringLiteral("PNG image is not valid");
    const QString icon = QStringLiteral("Icon image is not valid");
    // Left empty on purpose: an empty text marks a case where any message will do, and the loop
    // below tests for it first.
    const QString anyMessage;  // the reader's own wording
    struct Case { QString name; QByteArray bytes; QString text; };
    // The extension rules over the content, so PNG bytes named .jpg fail as a JPEG. The cuts fall
    // at chosen places: 20 bytes end inside a bitmap's info header, 100 bytes inside the first EMF
    // record after the 88-byte header, 30 bytes inside the WMF header after the 22-byte placeable
    // one. In the GIF, 13 + 768 bytes are the header and a palette of 256 colours, and the 0x3B
    // added behind them ends the file before any frame. The half files start well and break off
    // among the pixels: a partly filled picture must not be accepted.
    const Case cases[] = {
        {"garbage.bmp", garbage, bitmap},
        {"truncated.bmp", bmp.left(bmp.size() / 2), bitmap},
        {"header-only.bmp", bmp.left(20), bitmap},
        {"empty.bmp", QByteArray(), bitmap},
        {"garbage.jpg", garbage, JpegError(JERR_NO_SOI)},
        {"truncated.jpeg", jpeg.left(jpeg.size() / 2), JpegError(JWRN_JPEG_EOF)},
        {"empty.jpg", QByteArray(), JpegError(JERR_INPUT_EMPTY)},
        {"png-named.jpg", EncodeWithQt(picture, "png"), JpegError(JERR_NO_SOI)},
        {"garbage.emf", garbage, metafile},
        {"truncated.emf", Emf(100, 50, {1, 1, 5, 5}, 0).left(100), metafile},
        {"garbage.wmf", garbage, metafile},
        {"truncated.wmf", PlaceableWmf(100, 50, {1, 1, 5, 5}, 0).left(30), metafile},
        {"garbage.png", garbage, png},
        {"truncated.png", EncodeWithQt(picture, "png").left(60), png},
        {"half.png", [&] { const QByteArray b = EncodeWithQt(Quarters(300, 200), "png"); return b.left(b.size() / 2); }(), png},
        {"half-interlaced.png", [&] { const QByteArray b = InterlacedPng(picture); return b.left(b.size() / 2); }(), png},
        {"half.gif", [&] { const QByteArray b = Gif({picture}); return b.left(b.size() - 200); }(), gif},
        {"no-picture.gif", Gif({picture}).left(13 + 768).append(char(0x3B)), gif},
        {"truncated-rle.bmp", [&] { const QByteArray b = BmpRle8(picture); return b.left(b.size() - 40); }(), bitmap},
        {"garbage.gif", garbage, gif},
        {"truncated.gif", Gif({picture}).left(800), gif},
        {"garbage.ico", garbage, icon},
        {"truncated.ico", IconWithSizes({32}).left(40), icon},
        {"half-png.ico", [&] { const QByteArray b = IconWithSizes({32}); return b.left(b.size() / 2); }(), icon},
        {"half-dib.ico", [&] { const QByteArray b = EncodeWithQt(Quarters(32, 32), "ico"); return b.left(b.size() / 2); }(), icon},
        {"garbage-without-extension", garbage, anyMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = Write(c.name, c.bytes);
        const QString text = ErrorText([&] { OpenPictureFile(path); });
        if (c.text.isEmpty()) {
            // ErrorText gives this text when nothing was thrown, so both checks are needed: there
            // must be an error, and it must say something.
            EXPECT_NE(text, QStringLiteral("<no error>"));
            EXPECT_FALSE(text.isEmpty());
        } else if (c.text == png || c.text == icon) {  // followed by libpng's reason where it gives one
            // The reason may only follow after a colon; any other text behind the fixed message
            // fails.
            EXPECT_TRUE(text == c.text || text.startsWith(c.text + QStringLiteral(": "))) << text.toStdString();
        } else {
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST_F(PictureIntakeTest, NamesThatCannotBeOpenedAreReportedExactly) {
    // The file exists and can be read, so the refusal comes from its extension alone. The message
    // keeps the spelling of the name, as .Tiff below shows.
    EXPECT_EQ(ErrorText([&] { OpenPictureFile(Write("notes.txt", "hello")); }),
              QStringLiteral("Unknown picture file extension (.txt)"));
    EXPECT_EQ(ErrorText([&] { OpenPictureFile(Write("scan.Tiff", "hello")); }),
              QStringLiteral("Unknown picture file extension (.Tiff)"));
    const QString missing = m_dir.filePath("missing.png");
    EXPECT_EQ(ErrorText([&] { OpenPictureFile(missing); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    const QString folder = m_dir.filePath("folder.jpg");
    // Without this assertion a failed mkdir would go unnoticed: a missing path is reported with
    // the same beginning, and the check below would pass without a folder ever being opened.
    ASSERT_TRUE(QDir().mkdir(folder));
    // The folder has a picture's extension and so gets as far as being opened. The system's reason
    // differs from platform to platform, so only the text before it is compared.
    EXPECT_TRUE(ErrorText([&] { OpenPictureFile(folder); }).startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(folder)));
}

// Bytes from elsewhere than a file (a pasted picture) take the file road from
// its reading on: the same picture of the puzzle, turned when portrait, and
// the same messages.
TEST_F(PictureIntakeTest, PictureBytesBecomeWhatTheirFileWould) {
    const QImage portrait = Quarters(60, 80);
    struct Case { QString extension; QByteArray bytes; };
    // The cases mix pictures that can be read with ones that fail, and the extension is given in
    // capitals, left out or unknown, so that both roads have to choose the same reader or refuse
    // with the same words.
    const Case cases[] = {
        {"png", EncodeWithQt(portrait, "png")},
        {"BMP", EncodeWithQt(Quarters(80, 60), "bmp")},
        {"jpg", EncodeWithQt(portrait, "jpg")},
        {"", Gif({portrait})},
        {"png", EncodeWithQt(portrait, "png").left(60)},
        {"bmp", QByteArray("BM not really a bitmap")},
        {"txt", QByteArray("hello")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension.toStdString());
        // Without an extension the file is named without a dot too, so that both roads have to go
        // by the content.
        const QString file = Write(c.extension.isEmpty() ? QStringLiteral("bytes") : "bytes." + c.extension, c.bytes);
        QImage fromFile, fromBytes;
        const QString fileError = ErrorText([&] { fromFile = ReadPuzzlePicture(file, 1); });
        // The file's outcome is the expected value here, not a fixed text. When both fail, neither
        // picture is assigned and the two null images compare equal below.
        EXPECT_EQ(ErrorText([&] { fromBytes = ReadPuzzlePictureBytes(c.bytes, c.extension, 1); }), fileError);
        EXPECT_EQ(fromBytes, fromFile);
    }
    const QImage read = ReadPuzzlePictureBytes(EncodeWithQt(portrait, "png"), "png", 1);
    // Reading turns the portrait a quarter counter-clockwise, hence the -1, but leaves its size
    // alone: 60 x 80 becomes 80 x 60. Stretching to 840 x 620 is the separate step checked next.
    EXPECT_EQ(read, TurnedClockwise(portrait.convertToFormat(QImage::Format_BGR888), -1));
    EXPECT_EQ(StretchedToBoard(read, 1), ExpectedBoard(portrait, true));
}

TEST_F(PictureIntakeTest, SixteenBitPngsWithATransparentColourKeepTheRestExact) {
    constexpr QRgb kKey = qRgb(10, 20, 30);
    // Widening multiplies each 8-bit level by 257, so the key is 2570, 5140, 7710 at 16 bits. A
    // blue of 7711 is another colour in the file but falls back to 30 at 8 bits, so the comparison
    // with the key has to happen before the depth is reduced.
    const QRgba64 key = QRgba64::fromArgb32(kKey);
    QImage picture = Quarters(40, 30).convertToFormat(QImage::Format_RGBX64);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) picture.setPixel(x, y, kKey);
    picture.setPixel(30, 25, qRgb(10, 20, 31));  // one 8-bit level from the key: stays
    // One 16-bit level from the key, the same colour at 8 bits: stays too.
    picture.setPixelColor(31, 25, QColor(QRgba64::fromRgba64(key.red(), key.green(), key.blue() + 1, key.alpha())));
    // Taken after the two near misses are set, so that they are expected to survive; only the 10 x
    // 10 block of the key colour is then painted white.
    QImage expected = picture.convertToFormat(QImage::Format_BGR888);
    // Checks the test's own ground: unless this pixel equals the key at 8 bits, its survival would
    // prove nothing about comparing at 16.
    ASSERT_EQ(expected.pixel(31, 25), QColor(kKey).rgb());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) expected.setPixel(x, y, qRgb(255, 255, 255));
    // Both rounds must give the same picture, each after a DirtyFreshMemory call for 19,200 bytes:
    // 40 x 30 pixels of 8 bytes, doubled.
    for (int run = 0; run < 2; ++run) {
        DirtyFreshMemory(picture.sizeInBytes() * 2);
        EXPECT_EQ(LoadPictureFile(Write("key16.png", Png16WithColourKey(picture, key, false))), expected);
    }

    // The same rule for a grey PNG, whose key is a single level: the one pixel of level 60 turns
    // white and the 200 around it stays.
    QImage grey(40, 30, QImage::Format_RGB32);
    grey.fill(qRgb(200, 200, 200));
    grey.setPixel(5, 5, qRgb(60, 60, 60));
    QImage greyExpected = grey.convertToFormat(QImage::Format_BGR888);
    greyExpected.setPixel(5, 5, qRgb(255, 255, 255));
    EXPECT_EQ(LoadPictureFile(Write("key16-grey.png", Png16WithColourKey(grey, QRgba64::fromArgb32(qRgb(60, 60, 60)), true))), greyExpected);
}

TEST_F(PictureIntakeTest, BrokenPngsNameLibpngsReason) {
    QByteArray badCheckValue = EncodeWithQt(Quarters(64, 48), "png");
    // The signature takes 8 bytes, the chunk's length and type 4 each and its data 13, so the
    // check value fills bytes 29 to 32. Flipping all bits of byte 30 is certain to make it wrong
    // while the header's fields stay intact.
    badCheckValue[30] = char(badCheckValue[30] ^ 0xFF);  // the check value of the header chunk
    struct Case { const char* name; QByteArray bytes; QString text; };
    // The second file starts like a GIF, yet its .png name sends it to libpng, whose complaint is
    // the one reported.
    const Case cases[] = {
        {"bad-crc.png", badCheckValue, "PNG image is not valid: IHDR: CRC error"},
        {"not-a-png.png", "GIF89a and then some", "PNG image is not valid: Not a PNG file"},
        {"empty.png", QByteArray(), "PNG image is not valid"},  // libpng names no reason
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(c.name, c.bytes);
        EXPECT_EQ(ErrorText([&] { OpenPictureFile(path); }), c.text);
    }
}

// The picture of a puzzle, which the puzzle holds for as long as it lives, is
// read with no side longer than 3508 pixels (A4 printed at 300 dpi), its
// proportions kept: from a file, from pasted bytes, from the gallery at 3x.
TEST_F(PictureIntakeTest, PuzzlePicturesAreHeldAtMost3508PixelsASide) {
    struct Case { const char* name; QImage picture; QSize read; };
    // Both sides shrink by the same factor and fractions are dropped: 3509 x 100 gives a height of
    // 99.97, cut to 99, and 8000 x 1000 gives 438.5, cut to 438. The high picture becomes 438 x
    // 3508 first and lies on its side after the turn.
    const Case cases[] = {
        {"at the limit.bmp", Quarters(3508, 100), {3508, 100}},
        {"one pixel over.bmp", Quarters(3509, 100), {3508, 99}},
        {"wide.png", Quarters(8000, 1000), {3508, 438}},
        {"high.bmp", Quarters(1000, 8000), {3508, 438}},  // made smaller, then turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const QByteArray bytes = name.endsWith(".bmp") ? Bmp24(c.picture, false) : EncodeWithQt(c.picture, "png");
        const QImage fromFile = ReadPuzzlePicture(Write(name, bytes), 1);
        EXPECT_EQ(fromFile.size(), c.read);
        EXPECT_EQ(fromFile.format(), QImage::Format_BGR888);
        // A device scale of 3 asks for more pixels than 1 does, yet the limit must hold all the
        // same.
        EXPECT_EQ(ReadPuzzlePictureBytes(bytes, name.section('.', -1), 3).size(), c.read);
        // The high picture has been turned, so its colours are no longer where ExpectQuarters
        // looks for them.
        if (c.picture.width() > c.picture.height()) ExpectQuarters(fromFile, 8);
    }
    // At exactly 3508 the picture must not be resampled at all, which equal sizes alone would not
    // show.
    EXPECT_EQ(ReadPuzzlePicture(Write("exact.bmp", Bmp24(Quarters(3508, 100), false)), 1),
              Quarters(3508, 100).convertToFormat(QImage::Format_BGR888));
    const QImage fromGallery = ReadPuzzleJpeg(EncodeJpeg(Quarters(8000, 1000)), 3);
    EXPECT_EQ(fromGallery.size(), QSize(3508, 438));
    EXPECT_EQ(fromGallery.format(), QImage::Format_BGR888);
    ExpectQuarters(fromGallery, 8);
}

// A gallery download's bytes are read as they are, never turned, and the
// board stretches them as any other picture.
TEST_F(PictureIntakeTest, JpegBytesAreNeverTurned) {
    // Higher than wide, so the file road would turn it; here it must stay 600 x 800, and
    // stretching to the board distorts it without turning it.
    const QImage portrait = Quarters(600, 800);
    const QImage read = ReadPuzzleJpeg(EncodeJpeg(portrait), 1);
    ASSERT_EQ(read.size(), QSize(600, 800));
    EXPECT_EQ(read.format(), QImage::Format_BGR888);
    ExpectQuarters(read, 8);  // red still at the top left, blue at the bottom right
    const QImage board = StretchedToBoard(read, 1);
    ASSERT_EQ(board.size(), QSize(840, 620));
    ExpectQuarters(board, 8);

    const QByteArray jpeg = EncodeJpeg(portrait);
    // A server's error page in place of the picture must fail as a JPEG without a start marker.
    // Cut by 100 bytes or empty, the bytes give the same libjpeg texts as broken files do.
    EXPECT_EQ(ErrorText([] { ReadPuzzleJpeg("<html>Not found</html>", 1); }), JpegError(JERR_NO_SOI));
    EXPECT_EQ(ErrorText([&] { ReadPuzzleJpeg(jpeg.left(jpeg.size() - 100), 1); }), JpegError(JWRN_JPEG_EOF));
    EXPECT_EQ(ErrorText([] { ReadPuzzleJpeg(QByteArray(), 1); }), JpegError(JERR_INPUT_EMPTY));
}

}  // namespace
