// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <jerror.h>

#include <vector>

#include "intake/BitmapReader.h"
#include "intake/JpegDecoder.h"
#include "intake/MetafileReader.h"
#include "intake/PictureFormats.h"
#include "intake/PictureIntake.h"
#include "intake/PictureReaderChoice.h"
#include "intake/QtPictureReader.h"
#include "intake/tests/IntakeChecks.h"

using namespace tilora;
using namespace tilora::testkit;

namespace {

// What the table of formats makes: the reader of each extension, the pasted types.
TEST(PictureFormatsTest, EveryExtensionChoosesItsReaderInAnyCase) {
    // Readers are compared by address, so a case passes only if the very same reader object is
    // returned, not one that merely behaves alike.
    struct Case { const char* name; const PictureReader* reader; };
    const Case cases[] = {
        {"a.bmp", &kBitmapReader},         {"a.BMP", &kBitmapReader},
        {"a.jpg", &kJpegReader},           {"a.JPG", &kJpegReader},
        {"a.jpeg", &kJpegReader},          {"a.Jpeg", &kJpegReader},
        {"a.png", &kPngReader},            {"a.gif", &kGifReader},
        {"a.ico", &kIconReader},           {"a.emf", &kEnhancedMetafileReader},
        {"a.EMF", &kEnhancedMetafileReader}, {"a.wmf", &kWindowsMetafileReader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(&ReaderForFileName(QString::fromLatin1(c.name)), c.reader);
        EXPECT_TRUE(IsPictureFileName(QString::fromLatin1(c.name)));
    }
    // The message repeats the extension as it was typed, capital included, although matching
    // ignores case.
    EXPECT_EQ(ErrorText([] { ReaderForFileName(QStringLiteral("a.Tga")); }),
              QStringLiteral("Unknown picture file extension (.Tga)"));
    EXPECT_FALSE(IsPictureFileName(QStringLiteral("a.tga")));
    // Only the last extension counts, so a picture name hidden in front of .txt does not help. A
    // name with none is accepted, since its content can still tell the format.
    EXPECT_FALSE(IsPictureFileName(QStringLiteral("a.jpg.txt")));
    EXPECT_TRUE(IsPictureFileName(QStringLiteral("no-extension")));
}

TEST(PictureFormatsTest, PasteTakesLosslessTypesFirst) {
    struct Type { const char* clipboardType; const char* extension; };
    const std::vector<Type> expected = {
        {"image/png", "png"}, {"image/bmp", "bmp"}, {"image/jpeg", "jpg"}, {"image/gif", "gif"}};
    const auto pasted = PastedTypes();
    // A differing length stops the test here, before the loop could index past the end of the
    // shorter list.
    ASSERT_EQ(pasted.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pasted[i].clipboardType, QLatin1StringView(expected[i].clipboardType)) << i;
        EXPECT_EQ(pasted[i].extension, QLatin1StringView(expected[i].extension)) << i;
    }
}

// The preview's own road: decoded small, fitted, and held to the intake's limits.
using PicturePreviewTest = PictureFileTest;

TEST_F(PicturePreviewTest, PreviewFitsTheBoxWithItsProportions) {
    struct Case { const char* name; QByteArray bytes; QSize size; };
    // The smaller of the two ratios decides: 3000 x 4000 is scaled by 177 / 4000, which gives
    // 132.75 and is cut to 132. The 400 x 100 picture is bound by its width, 236 / 400, hence 59
    // high. The 40 x 30 one is enlarged 5.9 times to fill the box, and the portrait stays upright,
    // unlike on the board.
    const Case cases[] = {
        {"photo.jpg", QuartersJpeg(4000, 3000), {236, 177}},
        {"portrait.jpg", QuartersJpeg(3000, 4000), {132, 177}},
        {"wide.png", EncodeWithQt(Quarters(400, 100), "png"), {236, 59}},
        {"small.bmp", EncodeWithQt(Quarters(40, 30), "bmp"), {236, 177}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage preview = LoadPicturePreview(Write(QString::fromLatin1(c.name), c.bytes), QSize(236, 177));
        EXPECT_EQ(preview.size(), c.size);
        EXPECT_EQ(preview.format(), QImage::Format_BGR888);
        ExpectQuarters(preview, 8);
    }
}

TEST_F(PicturePreviewTest, PreviewRefusesWhatTheIntakeRefuses) {
    // The files hold only 40 x 30 pixels and merely claim more in their headers, so the refusal
    // has to rest on the declared size, before decoding.
    const QImage small = Quarters(40, 30);
    EXPECT_EQ(ErrorText([&] {
                  LoadPicturePreview(Write("bomb.jpg", WithDeclaredSize(EncodeJpeg(small), "jpg", 30000, 30000)),
                                     QSize(236, 177));
              }),
              QStringLiteral("Obrazek jest za duży: 30000 x 30000 pikseli (najwyżej 100 megapikseli)."));
    EXPECT_EQ(ErrorText([&] {
                  LoadPicturePreview(Write("bomb.png", WithDeclaredSize(EncodeWithQt(small, "png"), "png", 20000, 20000)),
                                     QSize(236, 177));
              }),
              QStringLiteral("Obrazek jest za duży: 20000 x 20000 pikseli (najwyżej 100 megapikseli)."));
    // To libjpeg a premature end is only a warning, after which it carries on with what it has;
    // the preview has to turn it into an error rather than show a partly decoded picture.
    EXPECT_EQ(ErrorText([&] { LoadPicturePreview(Write("cut.jpg", EncodeJpeg(small).left(200)), QSize(236, 177)); }),
              JpegError(JWRN_JPEG_EOF));
}

}  // namespace
