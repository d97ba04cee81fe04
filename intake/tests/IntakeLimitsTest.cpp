// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <QImageReader>

#include "intake/IntakeLimits.h"
#include "intake/PictureIntake.h"
#include "intake/tests/IntakeChecks.h"

using namespace tilora;
using namespace tilora::testkit;

namespace {

// Pictures and files too large to decode, and memory that cannot be had.
using IntakeLimitsTest = PictureFileTest;

TEST_F(IntakeLimitsTest, PicturesOverTheSizeLimitAreRefusedFromTheirHeader) {
    const QImage small = Quarters(16, 16);
    struct Case { QString name; QByteArray bytes; QString size; };
    const Case cases[] = {
        {"huge.jpg", WithDeclaredSize(EncodeJpeg(small), "jpg", 30000, 30000), "30000 x 30000"},
        {"huge.png", WithDeclaredSize(EncodeWithQt(small, "png"), "png", 20000, 20000), "20000 x 20000"},
        {"huge.bmp", WithDeclaredSize(Bmp24(small, false), "bmp", 20000, 20000), "20000 x 20000"},
        {"huge.gif", WithDeclaredSize(Gif({small}), "gif", 60000, 60000), "60000 x 60000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = Write(c.name, c.bytes);
        EXPECT_EQ(ErrorText([&] { OpenPictureFile(path); }),
                  QStringLiteral("Obrazek jest za duży: %1 pikseli (najwyżej 100 megapikseli).").arg(c.size));
    }
    EXPECT_TRUE(ErrorText([&] { ReadPuzzleJpeg(WithDeclaredSize(EncodeJpeg(small), "jpg", 30000, 30000), 1); })
                    .startsWith(QStringLiteral("Obrazek jest za duży")));
}

// The real picture-size limit at its edge: one pixel more in either direction
// is refused, by the check itself and by a reader given only a bitmap header
// that claims the size (the picture at the limit gets past the size check and
// is refused only for its missing pixels, before any pixel memory is taken).
TEST_F(IntakeLimitsTest, TheRealPictureSizeLimitHoldsAtItsEdge) {
    constexpr qint64 kSide = 10000;  // 100,000,000 pixels: the limit itself
    const auto tooLarge = [](qint64 width, qint64 height) {
        return QStringLiteral("Obrazek jest za duży: %1 x %2 pikseli (najwyżej 100 megapikseli).").arg(width).arg(height);
    };
    struct Case { qint64 width, height; bool accepted; };
    const Case cases[] = {
        {kSide, kSide, true},
        {kSide + 1, kSide, false},
        {kSide, kSide + 1, false},
    };
    const QByteArray smallBitmap = Bmp24(Quarters(16, 16), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(ErrorText([&] { RefuseOversizedPicture(c.width, c.height); }),
                  c.accepted ? QStringLiteral("<no error>") : tooLarge(c.width, c.height));
        const QString path = Write("claimed.bmp", WithDeclaredSize(smallBitmap, "bmp", int(c.width), int(c.height)));
        EXPECT_EQ(ErrorText([&] { OpenPictureFile(path); }),
                  c.accepted ? QStringLiteral("Bitmap image is not valid") : tooLarge(c.width, c.height));
    }
}

// The size check counts pixels, whatever the shape: exactly 100,000,000 is
// allowed, exactly 100,000,001 (17 x 5,882,353) is not.
TEST_F(IntakeLimitsTest, TheRealPictureSizeLimitIsOneHundredMillionPixelsExactly) {
    struct Case { qint64 width, height; bool accepted; };
    const Case cases[] = {
        {20000, 5000, true},      {1, 100'000'000, true},  {100'000'000, 1, true},
        {17, 5'882'353, false},   {5'882'353, 17, false},  {100'000'001, 1, false},
        {1, 100'000'001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(ErrorText([&] { RefuseOversizedPicture(c.width, c.height); }),
                  c.accepted ? QStringLiteral("<no error>")
                             : QStringLiteral("Obrazek jest za duży: %1 x %2 pikseli (najwyżej 100 megapikseli).")
                                   .arg(c.width)
                                   .arg(c.height));
    }
}

TEST_F(IntakeLimitsTest, OversizedVectorPicturesFitTheLimitInTheirProportions) {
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
        EXPECT_LE(qint64(fitted.width()) * fitted.height(), 100'000'000);
    }
}

TEST_F(IntakeLimitsTest, MetafilesOverThePictureLimitAreDrawnAtTheLargestSizeWithinIt) {
    // 12000 x 10000 pixels at 96 dpi: 120 megapixels. The right half is red.
    const QImage board = OpenPictureFile(Write("big.emf", Emf(12000, 10000, QRect(6000, 0, 6000, 10000), qRgb(255, 0, 0))));
    // The page is wider than tall, so it is not turned, and its middle falls at x = 420 on the
    // 840-pixel board. The two far samples must be exact.
    EXPECT_EQ(Distance(board, 200, 310, Qt::white), 0);
    EXPECT_EQ(Distance(board, 640, 310, Qt::red), 0);
    EXPECT_LE(Distance(board, 417, 310, Qt::white), 1);  // the edge stays in the middle
    EXPECT_LE(Distance(board, 423, 310, Qt::red), 1);
}

TEST_F(IntakeLimitsTest, PictureFilesOverTheFileSizeCapAreRefusedUnread) {
    // The name decides which reader is chosen, so the cap has to hold for several of them and for
    // a file known only by its content.
    for (const char* name : {"huge.png", "huge.bmp", "huge.jpg", "huge.wmf", "huge-without-extension"}) {
        SCOPED_TRACE(name);
        const QString path = SparseFile(m_dir.filePath(name));
        ASSERT_FALSE(path.isEmpty());
        // Taken after the file is made, so that only the attempt to open it is measured.
        const qint64 before = BytesReadSoFar();
        EXPECT_EQ(ErrorText([&] { OpenPictureFile(path); }),
                  QStringLiteral("Obrazek jest za duży: plik ma 4096 MB (najwyżej 512 MB)."));
        // The difference also holds the reading of the counter itself, hence an allowance instead
        // of zero.
        EXPECT_LT(BytesReadSoFar() - before, kSmallReadBytes);
    }
}

// Lowers Qt's image allocation limit for one test, as a machine short of
// memory would, and puts it back afterwards.
class IntakeMemoryTest : public PictureFileTest {
protected:
    void SetUp() override {
        // This call comes before the limit is saved, so TearDown puts back the value in force
        // after it.
        UseReaderAllocationLimit();
        m_limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(kLimitMB);
    }
    void TearDown() override { QImageReader::setAllocationLimit(m_limit); }
    // Small enough to fail quickly: 700 x 500 pixels at 3 bytes are 1,050,000 bytes, just over the
    // 1,048,576 of one megabyte.
    static constexpr int kLimitMB = 1;
    int m_limit = 0;
};

TEST_F(IntakeMemoryTest, AFailedAllocationIsAnErrorNeverABrokenPicture) {
    struct Case { const char* name; QByteArray bytes; QString size; };
    const Case cases[] = {
        {"read by Qt.png", EncodeWithQt(Quarters(700, 500), "png"), "700 x 500"},
        {"read by us.bmp", Bmp24(Quarters(700, 500), false), "700 x 500"},
        {"palette turned to colour.png",
         EncodeWithQt(Quarters(500, 700).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), "png"), "500 x 700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(c.name, c.bytes);
        EXPECT_EQ(ErrorText([&] { OpenPictureFile(path); }),
                  QStringLiteral("Za mało pamięci na obrazek %1 pikseli.").arg(c.size));
    }
}

}  // namespace
