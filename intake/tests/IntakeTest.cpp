/*
 * Follows picture files from their bytes to the finished 840 x 620 board picture, and on to the
 * preview in the open dialog. Most tests build a file in memory, write it to the fixture's own
 * folder and load it: LoadPictureFile gives the picture at its own size, OpenPictureFile the
 * board, which is turned if the picture is portrait. Results are compared exactly where the format
 * loses nothing and within a tolerance for JPEG. Refusals are caught by errorText and compared as
 * text, so a change of wording in a reader shows up here.
 */
#include <gtest/gtest.h>

#include <jerror.h>
#include <jpeglib.h>

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "board/BitmapOps.h"
#include "common/TiloraError.h"
#include "intake/IntakeLimits.h"
#include "intake/JpegDecoder.h"
#include "intake/PictureIntake.h"
#include "intake/PictureOpenDialog.h"
#include "intake/tests/IntakeFixtures.h"

// Shows QStrings as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using namespace tilora;
using namespace tilora::fixtures;

namespace {

// Takes the codes of libjpeg's jerror.h, so a test can name the exact reason it expects.
QString jpegError(int code) { return QStringLiteral("JPEG error #%1").arg(code); }

// Largest difference of one colour channel between the pixel and the colour.
int distance(const QImage& picture, int x, int y, QColor expected) {
    // Alpha is left out. The largest difference counts, not the sum, so (255, 128, 127) is 1 away
    // from (255, 127, 127).
    const QColor c = picture.pixelColor(x, y);
    return std::max({std::abs(c.red() - expected.red()), std::abs(c.green() - expected.green()),
                     std::abs(c.blue() - expected.blue())});
}

// The centre of each quarter shows that quarter's colour.
void expectQuarters(const QImage& picture, int tolerance, bool grey = false) {
    const int w = picture.width(), h = picture.height();
    // Listed clockwise like kQuarterColours. On the board these are (210, 155), (630, 155), (630,
    // 465) and (210, 465), far from the seams where stretching and JPEG blur the colours.
    const QPoint centres[4] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {3 * w / 4, 3 * h / 4}, {w / 4, 3 * h / 4}};
    for (int i = 0; i < 4; ++i) {
        QColor expected = kQuarterColours[i];
        // A grey picture keeps only brightness: by qGray green becomes 127, blue 39 and yellow
        // 215, so the quarters can still be told apart.
        if (grey) expected = QColor(qGray(expected.rgb()), qGray(expected.rgb()), qGray(expected.rgb()));
        EXPECT_LE(distance(picture, centres[i].x(), centres[i].y(), expected), tolerance) << "quarter " << i;
    }
}

// What the board picture must be: the original, turned when portrait, stretched.
QImage expectedBoard(const QImage& original, bool turned) {
    QImage picture = original.convertToFormat(QImage::Format_BGR888);
    // Turning first makes 600 x 800 into 800 x 600, which is then stretched to 840 x 620. In the
    // other order the board itself would end up on its side.
    if (turned) RotateQuarter(-90, picture, picture);
    QImage board(840, 620, QImage::Format_BGR888);
    ResampleBilinear(picture, board);
    return board;
}

// Only TiloraError becomes text; an exception of another type passes through and fails the test.
// The text for success differs from an empty message, so the two cannot be confused.
template <typename F>
QString errorText(F&& call) {
    try {
        call();
    } catch (const TiloraError& e) {
        return e.text();
    }
    return QStringLiteral("<no error>");
}

class IntakeTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) { return WriteFile(m_dir.path(), name, bytes); }
    // googletest makes a new fixture object for each test, so each gets an empty folder, which is
    // deleted with the object.
    QTemporaryDir m_dir;
};

TEST_F(IntakeTest, PicturesOfEveryShapeBecomeTheBoardPicture) {
    // A square picture counts as not turned; only one taller than wide is.
    struct Case { int width, height; bool turned; };
    for (const Case c : {Case{800, 600, false}, Case{600, 800, true}, Case{700, 700, false}, Case{840, 620, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QImage original = Quarters(c.width, c.height);
        const QImage board = OpenPictureFile(write(QStringLiteral("p%1.png").arg(c.width), EncodeWithQt(original, "png")));
        ASSERT_EQ(board.size(), QSize(840, 620));
        EXPECT_EQ(board.format(), QImage::Format_BGR888);
        // The whole picture has to match bit for bit, not just the samples, because PNG loses
        // nothing.
        EXPECT_EQ(board, expectedBoard(original, c.turned));
        // Counter-clockwise: the top edge ends on the left, the top-right corner at the top left.
        EXPECT_EQ(distance(board, 10, 10, c.turned ? Qt::green : Qt::red), 0);
        EXPECT_EQ(distance(board, 10, 610, c.turned ? Qt::red : Qt::yellow), 0);
    }
    // A picture that already has the board's size must come through unchanged, so it is compared
    // with a plain format conversion, without the stretch.
    const QImage exact = Quarters(840, 620);
    EXPECT_EQ(OpenPictureFile(write("exact.bmp", EncodeWithQt(exact, "bmp"))), exact.convertToFormat(QImage::Format_BGR888));
}

TEST_F(IntakeTest, EveryFormatIsReadByItsExtensionOrContent) {
    const QImage picture = Quarters(64, 48);
    struct Case { QString name; QByteArray bytes; int tolerance; };
    // Extensions come in mixed case and the last three names have none, so there the reader must
    // be found from the content. JPEG is lossy and gets a tolerance of 8; the other formats must
    // be exact.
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
        // LoadPictureFile neither turns nor stretches, so the file's own 64 x 48 pixels are what
        // comes back.
        const QImage loaded = LoadPictureFile(write(c.name, c.bytes));
        ASSERT_EQ(loaded.size(), QSize(64, 48));
        EXPECT_EQ(loaded.format(), QImage::Format_BGR888);
        expectQuarters(loaded, c.tolerance);
    }
    // The quarter colours are gone in grey, so the whole picture is compared instead.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_EQ(LoadPictureFile(write("grey.png", EncodeWithQt(grey, "png"))), grey.convertToFormat(QImage::Format_BGR888));
}

TEST_F(IntakeTest, JpegColourModelsAllComeOutInColour) {
    const QImage picture = Quarters(64, 48);
    struct Case { JpegKind kind; bool grey; const char* what; };
    for (const Case c : {Case{JpegKind::Colour, false, "YCbCr"}, Case{JpegKind::Grey, true, "grey"},
                         Case{JpegKind::AdobeCmyk, false, "Adobe CMYK"}, Case{JpegKind::Progressive, false, "progressive"}}) {
        SCOPED_TRACE(c.what);
        // Called without a minimum side, so the size must stay that of the file. The four CMYK
        // channels must be folded into three, and grey must be spread over three.
        const QImage decoded = DecodeJpeg(EncodeJpeg(picture, c.kind));
        ASSERT_EQ(decoded.size(), picture.size());
        EXPECT_EQ(decoded.format(), QImage::Format_BGR888);
        expectQuarters(decoded, 8, c.grey);
    }
}

TEST_F(IntakeTest, BigJpegsAreDecodedSmallerButNeverBelowTheBoard) {
    // Halving 1700 x 1700 leaves 850, still at least 840. Halving 1700 x 1200 would leave a side
    // of 600, so it stays whole. A minimum of 0 asks for no reduction, and 840 x 620 is not
    // enlarged although one side is below the minimum.
    struct Case { int width, height, minimumSide; QSize decoded; };
    for (const Case c : {Case{1700, 1700, 840, {850, 850}}, Case{1700, 1200, 840, {1700, 1200}},
                         Case{1700, 1700, 0, {1700, 1700}}, Case{840, 620, 840, {840, 620}}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at least " << c.minimumSide);
        const QImage decoded = DecodeJpeg(EncodeJpeg(Quarters(c.width, c.height)), c.minimumSide);
        EXPECT_EQ(decoded.size(), c.decoded);
        expectQuarters(decoded, 8);
    }
    // Both roads to the board take the shortcut and still show the whole picture.
    const QByteArray portrait = EncodeJpeg(Quarters(1700, 3400));
    // Half of 1700 x 3400 is 850 x 1700, and a quarter would be too narrow at 425. Opened as a
    // file, the portrait is turned; given as bytes, it is not.
    const QImage fromFile = OpenPictureFile(write("big.jpg", portrait));
    EXPECT_LE(distance(fromFile, 10, 10, Qt::green), 8);  // turned: top-right corner now top left
    EXPECT_LE(distance(fromFile, 10, 610, Qt::red), 8);
    expectQuarters(MakeBoardPictureFromJpeg(portrait), 8);
}

// A big JPEG is decoded at a fraction of its size, where rounding up can make
// a portrait square; whether it is turned follows the file's own size.
TEST_F(IntakeTest, NearSquarePortraitsAreTurnedAtEveryReduction) {
    // The reduced sides are rounded up: 1999 / 2 gives 1000, 3357 / 4 gives 840 and 6713 / 8 gives
    // 840. Each decoded picture is therefore square and no longer shows whether the file was
    // portrait.
    struct Case { int width, height, decodedSide; bool turned; };
    for (const Case c : {Case{1999, 2000, 1000, true}, Case{3357, 3360, 840, true}, Case{6713, 6720, 840, true},
                         Case{2000, 1999, 1000, false}, Case{6720, 6713, 840, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QByteArray jpeg = QuartersJpeg(c.width, c.height);
        QSize fileSize;
        EXPECT_EQ(DecodeJpeg(jpeg, 840, &fileSize).size(), QSize(c.decodedSide, c.decodedSide));
        // The third argument receives the size before reduction, the only one here that still
        // tells portrait from landscape.
        EXPECT_EQ(fileSize, QSize(c.width, c.height));
        const QImage board = OpenPictureFile(write("near-square.jpg", jpeg));
        // Counter-clockwise: the top-right quarter ends at the top left.
        EXPECT_LE(distance(board, 10, 10, c.turned ? Qt::green : Qt::red), 8);
        EXPECT_LE(distance(board, 10, 610, c.turned ? Qt::red : Qt::yellow), 8);
        // Gallery bytes are never turned.
        EXPECT_LE(distance(MakeBoardPictureFromJpeg(jpeg), 10, 10, Qt::red), 8);
    }
}

TEST_F(IntakeTest, SeeThroughPartsComeOutWhite) {
    QImage png(40, 20, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    // The left half stays fully clear. Alpha 128 over white leaves 255 - 128 = 127 in green and
    // blue, and a tolerance of 1 allows for rounding.
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) png.setPixel(x, y, qRgba(255, 0, 0, 128));
    const QImage fromPng = LoadPictureFile(write("alpha.png", EncodeWithQt(png, "png")));
    EXPECT_EQ(distance(fromPng, 5, 5, Qt::white), 0);
    EXPECT_LE(distance(fromPng, 30, 5, QColor(255, 127, 127)), 1);  // half red over white

    // A GIF whose see-through colour is the palette entry of the left half.
    QImage gif(40, 20, QImage::Format_RGB32);
    gif.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) gif.setPixel(x, y, qRgb(0, 0, 0));
    // Gif converts its first frame in the same way and keeps those colours at the front of the
    // palette, so the index found here is also the one in the file.
    const int blackIndex = gif.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).colorTable().indexOf(qRgb(0, 0, 0));
    const QImage fromGif = LoadPictureFile(write("see-through.gif", Gif({gif}, blackIndex)));
    EXPECT_EQ(distance(fromGif, 5, 5, Qt::white), 0);
    EXPECT_EQ(distance(fromGif, 30, 5, Qt::blue), 0);
}

TEST_F(IntakeTest, AnimatedGifGivesItsFirstFrameAndIconsTheirLargestSize) {
    QImage red(30, 20, QImage::Format_RGB32), blue(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    // The frames differ in colour, so a reader that took the last one or drew both would show
    // blue.
    const QImage frame = LoadPictureFile(write("animated.gif", Gif({red, blue})));
    EXPECT_EQ(distance(frame, 15, 10, Qt::red), 0);

    // The largest size stands in the middle, so picking the first or the last entry would fail.
    const QImage icon = LoadPictureFile(write("sizes.ico", IconWithSizes({16, 48, 32})));
    EXPECT_EQ(icon.size(), QSize(48, 48));
    expectQuarters(icon, 0);
}

TEST_F(IntakeTest, MetafilesAreDrawnAtTheirOwnSizeOnWhite) {
    // The rectangle covers x 20 to 59 and y 10 to 29. The samples lie inside it near two corners
    // and 5 pixels outside its left and right edges, so a shift or a wrong scale shows.
    const QRect rectangle(20, 10, 40, 20);
    struct Case { QString name; QByteArray bytes; };
    // With 1440 units to the inch, one pixel at 96 dpi is 1440 / 96 = 15 units. With tight bounds,
    // a reader that took the page size from them would get the rectangle's size instead of 100 x
    // 50. The moved origin must be subtracted, or the drawing leaves the page.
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
        const QImage page = LoadPictureFile(write(c.name, c.bytes));
        ASSERT_EQ(page.size(), QSize(100, 50));
        EXPECT_EQ(distance(page, 40, 20, Qt::red), 0);
        EXPECT_EQ(distance(page, 25, 15, Qt::red), 0);  // the rectangle keeps its place on the page
        EXPECT_EQ(distance(page, 55, 25, Qt::red), 0);
        EXPECT_EQ(distance(page, 5, 5, Qt::white), 0);
        EXPECT_EQ(distance(page, 15, 20, Qt::white), 0);
        EXPECT_EQ(distance(page, 65, 20, Qt::white), 0);
        EXPECT_EQ(distance(page, 90, 45, Qt::white), 0);
    }
}

TEST_F(IntakeTest, BadFilesGetTheirReadersMessage) {
    const QImage picture = Quarters(64, 48);
    const QByteArray garbage("This is a text file, not a picture at all.\n");
    const QByteArray jpeg = EncodeJpeg(picture);
    const QByteArray bmp = Bmp24(picture, false);
    const QString bitmap = QStringLiteral("Bitmap image is not valid");
    const QString metafile = QStringLiteral("Metafile is not valid");
    const QString gif = QStringLiteral("GIF image is not valid");
    const QString png = QStringLiteral("PNG image is not valid");
    const QString icon = QStringLiteral("Icon image is not valid");
    // Left empty, it marks a case where only the presence of a message is checked.
    const QString anyMessage;  // the reader's own wording
    struct Case { QString name; QByteArray bytes; QString text; };
    // The cuts fall at different depths. 20 bytes of a BMP end inside its headers. 800 bytes of
    // the GIF are 781 of header and palette, 8 of control block, 10 of descriptor and the code
    // size, so the pixel data is missing entirely. 40 bytes of the icon leave 18 of the PNG after
    // the 22 of the directory. libjpeg treats an early end as a mere warning, yet here it must be
    // an error.
    const Case cases[] = {
        {"garbage.bmp", garbage, bitmap},
        {"truncated.bmp", bmp.left(bmp.size() / 2), bitmap},
        {"header-only.bmp", bmp.left(20), bitmap},
        {"empty.bmp", QByteArray(), bitmap},
        {"garbage.jpg", garbage, jpegError(JERR_NO_SOI)},
        {"truncated.jpeg", jpeg.left(jpeg.size() / 2), jpegError(JWRN_JPEG_EOF)},
        {"empty.jpg", QByteArray(), jpegError(JERR_INPUT_EMPTY)},
        {"png-named.jpg", EncodeWithQt(picture, "png"), jpegError(JERR_NO_SOI)},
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
        const QString path = write(c.name, c.bytes);
        const QString text = errorText([&] { OpenPictureFile(path); });
        if (c.text.isEmpty()) {
            // The success text is not empty either, so it has to be ruled out separately.
            EXPECT_NE(text, QStringLiteral("<no error>"));
            EXPECT_FALSE(text.isEmpty());
        } else if (c.text == png || c.text == icon) {  // followed by libpng's reason where it gives one
            EXPECT_TRUE(text == c.text || text.startsWith(c.text + QStringLiteral(": "))) << text.toStdString();
        } else {
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST_F(IntakeTest, NamesThatCannotBeOpenedAreReportedExactly) {
    EXPECT_EQ(errorText([&] { OpenPictureFile(write("notes.txt", "hello")); }),
              QStringLiteral("Unknown picture file extension (.txt)"));
    // The message repeats the extension in the letter case of the name.
    EXPECT_EQ(errorText([&] { OpenPictureFile(write("scan.Tiff", "hello")); }),
              QStringLiteral("Unknown picture file extension (.Tiff)"));
    const QString missing = m_dir.filePath("missing.png");
    EXPECT_EQ(errorText([&] { OpenPictureFile(missing); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    // The name has a known extension, so this gets as far as opening and fails there. Only the
    // start is compared, because the rest is the system's wording.
    const QString folder = m_dir.filePath("folder.jpg");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_TRUE(errorText([&] { OpenPictureFile(folder); }).startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(folder)));
}

TEST_F(IntakeTest, PicturesOverTheSizeLimitAreRefusedFromTheirHeader) {
    const QImage small = Quarters(16, 16);
    struct Case { QString name; QByteArray bytes; QString size; };
    // The claims are 900, 400, 400 and 3600 megapixels. A GIF side is a 16-bit number, so 60000
    // still fits below 65535.
    const Case cases[] = {
        {"huge.jpg", WithDeclaredSize(EncodeJpeg(small), "jpg", 30000, 30000), "30000 x 30000"},
        {"huge.png", WithDeclaredSize(EncodeWithQt(small, "png"), "png", 20000, 20000), "20000 x 20000"},
        {"huge.bmp", WithDeclaredSize(Bmp24(small, false), "bmp", 20000, 20000), "20000 x 20000"},
        {"huge.gif", WithDeclaredSize(Gif({small}), "gif", 60000, 60000), "60000 x 60000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = write(c.name, c.bytes);
        EXPECT_EQ(errorText([&] { OpenPictureFile(path); }),
                  QStringLiteral("Obrazek jest za duży: %1 pikseli (najwyżej 100 megapikseli).").arg(c.size));
    }
    // The bytes take a path without a file name, which must check the size as well.
    EXPECT_TRUE(errorText([&] { MakeBoardPictureFromJpeg(WithDeclaredSize(EncodeJpeg(small), "jpg", 30000, 30000)); })
                    .startsWith(QStringLiteral("Obrazek jest za duży")));
}

// The picture the hand-written run-length codes below draw: 8 x 4 pixels of
// palette entries 0 (red) and 1 (blue); '.' is a pixel the code skips.
constexpr const char* kSkippingRows[] = {"...B....", "RBR.....", "BB...BBB", "RRRRRRRR"};

QImage skippingPicture() {
    QImage picture(8, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            // Skipped pixels are drawn white, the colour the reader has to give them.
            const char c = kSkippingRows[y][x];
            picture.setPixel(x, y, c == 'R' ? qRgb(255, 0, 0) : c == 'B' ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
        }
    return picture;
}

// Takes ints so that the codes can be written as plain numbers; each must fit one byte, because
// the cast keeps only the low 8 bits.
QByteArray rle(std::initializer_list<int> codes) {
    QByteArray bytes;
    for (int code : codes) bytes.append(char(code));
    return bytes;
}

// Values of the compression field in a BMP header.
constexpr quint32 kRle8 = 1, kRle4 = 2;

TEST_F(IntakeTest, BitmapPixelsThatTheFileSkipsOrLacksComeOutWhite) {
    const QByteArray redBlue = Palette({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Bottom row first: runs, line ends, a move of 3 right, a literal of 3, a move one row up, an early end.
    const QByteArray code8 = rle({8, 0, 0, 0, 2, 1, 0, 2, 3, 0, 3, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 2, 0, 1, 1, 1, 0, 1});
    // The same picture with two pixels to a byte: 0x11 is blue twice, and a run of 3 uses one and
    // a half of them. The literal of 3 reads 0, 1, 0 from 0x01 0x00. The move 0 right, 1 up starts
    // at x = 3, behind that literal, so the last blue pixel lands at x = 3 of the top row.
    const QByteArray code4 = rle({8, 0x00, 0, 0, 2, 0x11, 0, 2, 3, 0, 3, 0x11, 0, 0, 0, 3, 0x01, 0x00, 0, 2, 0, 1, 1, 0x11, 0, 1});
    // Plain 8-bit rows whose index 7 has no palette entry: the skipped places of the picture above.
    QByteArray rows;
    // Bitmaps store the bottom row first. A row of 8 bytes is already a multiple of 4 and needs no
    // padding.
    for (int y = 3; y >= 0; --y) {
        for (int x = 0; x < 8; ++x) rows.append(char(kSkippingRows[y][x] == 'R' ? 0 : kSkippingRows[y][x] == 'B' ? 1 : 7));
    }
    struct Case { const char* name; QByteArray bytes; };
    const Case cases[] = {
        {"rle8.bmp", BmpFile(8, 4, 8, kRle8, redBlue, code8)},
        {"rle4.bmp", BmpFile(8, 4, 4, kRle4, redBlue, code4)},
        {"short-palette.bmp", BmpFile(8, 4, 8, 0, redBlue, rows)},
    };
    const QImage expected = skippingPicture().convertToFormat(QImage::Format_BGR888);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.name, c.bytes);
        for (int run = 0; run < 2; ++run) {  // whatever the memory held before, the same picture
            // Repeated before each load, because the load before it may have left the right pixels
            // in the memory it freed.
            DirtyFreshMemory(expected.sizeInBytes() * 4);
            EXPECT_EQ(LoadPictureFile(path), expected);
        }
    }
}

TEST_F(IntakeTest, MalformedRunLengthCodesAreRefused) {
    const QByteArray redBlue = Palette({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    struct Case { const char* what; int height; QByteArray code; };
    // The picture is 8 wide, so a run or literal of 9 is one pixel too many. Four line ends move
    // to row 4, above rows 0 to 3. The literal of 6 has only two bytes behind it. The last code
    // would be good in a bottom-up picture; it is the negative height that must be refused.
    const Case cases[] = {
        {"a run past the end of its row", 4, rle({9, 0, 0, 1})},
        {"a literal past the end of its row", 4, rle({0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
        {"a move out of the picture, then a pixel", 4, rle({0, 2, 9, 0, 1, 1, 0, 1})},
        {"a pixel above the top row", 4, rle({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1})},
        {"a literal cut short by the end of the file", 4, rle({0, 6, 0, 1})},
        {"a move cut short", 4, rle({0, 2, 1})},
        {"stored top-down", -4, rle({8, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write("bad-rle.bmp", BmpFile(8, c.height, 8, kRle8, redBlue, c.code));
        EXPECT_EQ(errorText([&] { OpenPictureFile(path); }), QStringLiteral("Bitmap image is not valid"));
    }
}

TEST_F(IntakeTest, BitmapsWithAnyContiguousChannelMasksKeepTheirColours) {
    const QImage picture = Quarters(64, 48);
    struct Case { const char* what; int bits; QList<quint32> masks; };
    // The quarter colours have only 0 or 255 in each channel, so the highest value of a mask must
    // become exactly 255 whatever its width: 1 in one bit, 7 in three, 262143 in eighteen. Wide
    // and unusually ordered masks catch a reader that assumes 8 bits or a fixed order.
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
    // The alpha masks must not change anything, since the picture is opaque.
    const QImage expected = picture.convertToFormat(QImage::Format_BGR888);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadPictureFile(write("masks.bmp", BmpWithMasks(picture, c.bits, c.masks))), expected);
    }
    // Bits that are not side by side make no channel.
    EXPECT_EQ(errorText([&] { OpenPictureFile(write("gaps.bmp", BmpWithMasks(picture, 16, {0xF00F, 0x0FF0, 0}))); }),
              QStringLiteral("Bitmap image is not valid"));
}

TEST_F(IntakeTest, SixteenBitPngsWithATransparentColourKeepTheRestExact) {
    constexpr QRgb kKey = qRgb(10, 20, 30);
    QImage picture = Quarters(40, 30);
    // This corner has the key colour and must come out white, so the same square is painted white
    // in the expected picture below.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) picture.setPixel(x, y, kKey);
    picture.setPixel(30, 25, qRgb(10, 20, 31));  // one level from the key: stays
    QImage expected = picture.convertToFormat(QImage::Format_BGR888);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) expected.setPixel(x, y, qRgb(255, 255, 255));
    // The second round starts from dirtied memory again, so pixels the reader left unwritten would
    // differ from the expected ones.
    for (int run = 0; run < 2; ++run) {
        DirtyFreshMemory(picture.sizeInBytes() * 2);
        EXPECT_EQ(LoadPictureFile(write("key16.png", Png16WithColourKey(picture, kKey, false))), expected);
    }

    QImage grey(40, 30, QImage::Format_RGB32);
    grey.fill(qRgb(200, 200, 200));
    // A single pixel has the key's grey, so the test also shows that its neighbours are untouched.
    grey.setPixel(5, 5, qRgb(60, 60, 60));
    QImage greyExpected = grey.convertToFormat(QImage::Format_BGR888);
    greyExpected.setPixel(5, 5, qRgb(255, 255, 255));
    EXPECT_EQ(LoadPictureFile(write("key16-grey.png", Png16WithColourKey(grey, qRgb(60, 60, 60), true))), greyExpected);
}

TEST_F(IntakeTest, BrokenPngsNameLibpngsReason) {
    QByteArray badCheckValue = EncodeWithQt(Quarters(64, 48), "png");
    // The check value fills bytes 29 to 32. Flipping all bits of one of them makes it wrong for
    // certain, while the header fields stay valid.
    badCheckValue[30] = char(badCheckValue[30] ^ 0xFF);  // the check value of the header chunk
    struct Case { const char* name; QByteArray bytes; QString text; };
    // When libpng gives a reason, it follows the general text after a colon; without one, the
    // general text stands alone.
    const Case cases[] = {
        {"bad-crc.png", badCheckValue, "PNG image is not valid: IHDR: CRC error"},
        {"not-a-png.png", "GIF89a and then some", "PNG image is not valid: Not a PNG file"},
        {"empty.png", QByteArray(), "PNG image is not valid"},  // libpng names no reason
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.name, c.bytes);
        EXPECT_EQ(errorText([&] { OpenPictureFile(path); }), c.text);
    }
}

// Needs no files, so it uses no fixture. 20000 x 20000 has four times the allowed pixels, so each
// side is halved. 3 x 200000000 has six times, so the factor is about 0.40825: 1.22 rounds down to
// 1 and the long side becomes 81649658.
TEST(IntakeLimitsTest, OversizedVectorPicturesFitTheLimitInTheirProportions) {
    struct Case { qint64 width, height; QSize fitted; };
    const Case cases[] = {
        {10000, 10000, {10000, 10000}},
        {20000, 20000, {10000, 10000}},
        {30000, 10000, {17320, 5773}},
        {100000000, 2, {70710678, 1}},
        {3, 200000000, {1, 81649658}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QSize fitted = FitWithinPictureLimit(c.width, c.height);
        EXPECT_EQ(fitted, c.fitted);
        // Holds for the narrow cases as well: 70710678 * 1 is well within 100 million.
        EXPECT_LE(qint64(fitted.width()) * fitted.height(), kMaxPicturePixels);
    }
}

TEST_F(IntakeTest, MetafilesOverThePictureLimitAreDrawnAtTheLargestSizeWithinIt) {
    // 12000 x 10000 pixels at 96 dpi: 120 megapixels. The right half is red.
    const QImage board = OpenPictureFile(write("big.emf", Emf(12000, 10000, QRect(6000, 0, 6000, 10000), qRgb(255, 0, 0))));
    // The page is first drawn at about 0.913 of its size, 10954 x 9128, and then stretched to the
    // board. The red half still begins at the middle, x = 420, and both far samples must be exact.
    EXPECT_EQ(distance(board, 200, 310, Qt::white), 0);
    EXPECT_EQ(distance(board, 640, 310, Qt::red), 0);
    EXPECT_LE(distance(board, 417, 310, Qt::white), 1);  // the edge stays in the middle
    EXPECT_LE(distance(board, 423, 310, Qt::red), 1);
}

// Bytes this process has read from files so far (the kernel's count).
qint64 bytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    // The number follows the six characters of "rchar:". That count covers what read calls
    // returned, even from the cache, so a file already in memory would still be noticed.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

// A file of several gigabytes that takes no room on disk: a hole of zeros.
constexpr qint64 kSparseFileBytes = qint64(4) * 1024 * 1024 * 1024;
// What may be read around refusing it: the process's own small reads.
constexpr qint64 kSmallReadBytes = 1024 * 1024;

QString sparseFile(const QString& path) {
    QFile file(path);
    // Resizing without writing leaves the hole. The empty text on failure lets the caller stop
    // with an assertion.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(kSparseFileBytes)) return {};
    return path;
}

TEST_F(IntakeTest, PictureFilesOverTheFileSizeCapAreRefusedUnread) {
    for (const char* name : {"huge.png", "huge.bmp", "huge.jpg", "huge.wmf", "huge-without-extension"}) {
        SCOPED_TRACE(name);
        const QString path = sparseFile(m_dir.filePath(name));
        // Without the file the open would fail for another reason, so the test stops here.
        ASSERT_FALSE(path.isEmpty());
        const qint64 before = bytesReadSoFar();
        // 4 * 1024 * 1024 * 1024 bytes are the 4096 MB in the message, eight times the cap.
        EXPECT_EQ(errorText([&] { OpenPictureFile(path); }),
                  QStringLiteral("Obrazek jest za duży: plik ma 4096 MB (najwyżej 512 MB)."));
        // Reading even a thousandth of the file would be about 4 MB and go over the allowance.
        EXPECT_LT(bytesReadSoFar() - before, kSmallReadBytes);
    }
}

// Lowers Qt's image allocation limit for one test, as a machine short of
// memory would, and puts it back afterwards.
class IntakeMemoryTest : public IntakeTest {
protected:
    void SetUp() override {
        UseReaderAllocationLimit();
        // Saved after the call above, so this is the limit that call left in force; the lower one
        // must be set last.
        m_limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(kLimitMB);
    }
    // The limit belongs to the whole process, so tests that run later would fail for lack of
    // memory if it stayed low.
    void TearDown() override { QImageReader::setAllocationLimit(m_limit); }
    static constexpr int kLimitMB = 1;
    // Holds the old limit between SetUp and TearDown.
    int m_limit = 0;
};

TEST_F(IntakeMemoryTest, AFailedAllocationIsAnErrorNeverABrokenPicture) {
    struct Case { const char* name; QByteArray bytes; QString size; };
    // The first two need at least 700 * 500 * 3 = 1,050,000 bytes, just above one megabyte. The
    // third passes as palette indices with 350,000 bytes and fails when turned to colour. The last
    // loads with ease and fails only at the board, so its message names 840 x 620 and not its own
    // size.
    const Case cases[] = {
        {"read by Qt.png", EncodeWithQt(Quarters(700, 500), "png"), "700 x 500"},
        {"read by us.bmp", Bmp24(Quarters(700, 500), false), "700 x 500"},
        {"palette turned to colour.png",
         EncodeWithQt(Quarters(500, 700).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), "png"), "500 x 700"},
        {"small, stretched to the board.png", EncodeWithQt(Quarters(100, 100), "png"), "840 x 620"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.name, c.bytes);
        EXPECT_EQ(errorText([&] { OpenPictureFile(path); }),
                  QStringLiteral("Za mało pamięci na obrazek %1 pikseli.").arg(c.size));
    }
}

TEST_F(IntakeTest, JpegBytesAreStretchedButNeverTurned) {
    // Taller than wide, so the same picture opened as a file would be turned.
    const QImage portrait = Quarters(600, 800);
    const QImage board = MakeBoardPictureFromJpeg(EncodeJpeg(portrait));
    ASSERT_EQ(board.size(), QSize(840, 620));
    EXPECT_EQ(board.format(), QImage::Format_BGR888);
    expectQuarters(board, 8);  // red still at the top left, blue at the bottom right

    const QByteArray jpeg = EncodeJpeg(portrait);
    // A web page in place of the picture is refused for its missing start marker. Missing the last
    // 100 bytes is an error too, not a picture with an unfinished edge, and no bytes at all have a
    // code of their own.
    EXPECT_EQ(errorText([] { MakeBoardPictureFromJpeg("<html>Not found</html>"); }), jpegError(JERR_NO_SOI));
    EXPECT_EQ(errorText([&] { MakeBoardPictureFromJpeg(jpeg.left(jpeg.size() - 100)); }), jpegError(JWRN_JPEG_EOF));
    EXPECT_EQ(errorText([] { MakeBoardPictureFromJpeg(QByteArray()); }), jpegError(JERR_INPUT_EMPTY));
}

TEST(PictureOpenDialogTest, FilterTextBecomesQtNameFilters) {
    struct Case { QString text; QStringList filters; };
    // The text is read as pairs of label and pattern split at '|', and semicolons between patterns
    // become spaces. A label that already shows its pattern must not show it twice, as "Same
    // (*.png)" proves. A label with an empty pattern or with none at all gives no filter.
    const Case cases[] = {
        {kPictureFilterText,
         {"Wszystie (*.bmp *.jpg *.png *.gif)", "BMP (*.bmp)", "JPEG (*.jpg)", "PNG (*.png)", "GIF (*.gif)"}},
        {"Obrazki|*.png;*.jpeg", {"Obrazki (*.png *.jpeg)"}},
        {"Same (*.png)|*.png|Bez wzorca|", {"Same (*.png)"}},
        {"Niedokończony", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NameFiltersFromFilterText(c.text), c.filters) << c.text.toStdString();
}

// The dialog's preview, found by its object name as any user of the dialog would.
const QLabel* Preview(const PictureOpenDialog& dialog) {
    const auto* preview = dialog.findChild<QLabel*>(kPicturePreviewName);
    EXPECT_NE(preview, nullptr);
    return preview;
}

// Clicks the row of the file in the dialog's list, as the user would.
void clickFile(QFileDialog& dialog, const QString& name) {
    // Qt's own file dialog gives its detail list this object name; a native dialog would have no
    // such child.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QModelIndex row;
    // The file model lists a folder in the background, so the row may not exist yet. The search is
    // repeated until it appears or the wait times out, and the row is looked up anew each time.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                           Qt::DisplayRole, name, 1, Qt::MatchExactly);
        row = found.value(0);
        return row.isValid();
    }));
    // The click goes to the viewport because visualRect gives positions relative to it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
}

TEST_F(IntakeTest, DialogStartsOnAllPicturesAndPreviewsOnlyPictures) {
    write("PHOTO.JPG", EncodeJpeg(Quarters(400, 300)));
    write("broken.png", "not a picture");
    PictureOpenDialog dialog;
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Wszystie (*.bmp *.jpg *.png *.gif)"));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    // The folder is set before the dialog is shown, and the files already lie in it, so the list
    // only has to load.
    dialog.setDirectory(m_dir.path());
    dialog.show();

    clickFile(dialog, "PHOTO.JPG");  // the pattern *.jpg takes it whatever its case
    const QPixmap shown = Preview(dialog)->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), Preview(dialog)->width());
    EXPECT_LE(shown.height(), Preview(dialog)->height());
    // The photo is 400 x 300. Whole-pixel sizes cannot always hit 4 : 3 exactly, hence the small
    // tolerance.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0 / 3.0, 0.05);

    // Chosen after a good picture, so this also shows that the old preview is cleared.
    clickFile(dialog, "broken.png");
    EXPECT_TRUE(Preview(dialog)->pixmap().isNull());
}

TEST_F(IntakeTest, DialogPreviewRefusesAHugeFileUnread) {
    write("photo.png", EncodeWithQt(Quarters(40, 30), "png"));
    ASSERT_FALSE(sparseFile(m_dir.filePath("huge.png")).isEmpty());
    PictureOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.show();
    // A small picture is shown first, so the empty preview afterwards is the result of the second
    // click and not the state at the start.
    clickFile(dialog, "photo.png");
    ASSERT_FALSE(Preview(dialog)->pixmap().isNull());

    // Taken after the small picture has been read, so only the click on the huge file counts.
    const qint64 before = bytesReadSoFar();
    clickFile(dialog, "huge.png");
    EXPECT_TRUE(Preview(dialog)->pixmap().isNull());
    EXPECT_LT(bytesReadSoFar() - before, kSmallReadBytes);
}

}  // namespace
