// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include "board/PuzzleBoard.h"
#include "intake/JpegDecoder.h"
#include "intake/PictureIntake.h"
#include "intake/tests/IntakeChecks.h"

using namespace tilora;
using namespace tilora::testkit;

namespace {

// JPEG pictures decoded in colour and, when big, at a fraction of their size.
using JpegDecoderTest = PictureFileTest;

TEST_F(JpegDecoderTest, JpegColourModelsAllComeOutInColour) {
    const QImage picture = Quarters(64, 48);
    struct Case { JpegKind kind; bool grey; const char* what; };
    for (const Case c : {Case{JpegKind::Colour, false, "YCbCr"}, Case{JpegKind::Grey, true, "grey"},
                         Case{JpegKind::AdobeCmyk, false, "Adobe CMYK"}, Case{JpegKind::Progressive, false, "progressive"}}) {
        SCOPED_TRACE(c.what);
        const QImage decoded = DecodeJpeg(EncodeJpeg(picture, c.kind));
        ASSERT_EQ(decoded.size(), picture.size());
        EXPECT_EQ(decoded.format(), QImage::Format_BGR888);
        ExpectQuarters(decoded, 8, c.grey);
    }
}

TEST_F(JpegDecoderTest, BigJpegsAreDecodedSmallerButNeverBelowTheBoard) {
    struct Case { int width, height, minimumSide; QSize decoded; };
    for (const Case c : {Case{1700, 1700, 840, {850, 850}}, Case{1700, 1200, 840, {1700, 1200}},
                         Case{1700, 1700, 0, {1700, 1700}}, Case{840, 620, 840, {840, 620}}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at least " << c.minimumSide);
        const QImage decoded = DecodeJpeg(EncodeJpeg(Quarters(c.width, c.height)), c.minimumSide);
        EXPECT_EQ(decoded.size(), c.decoded);
        ExpectQuarters(decoded, 8);
    }
    // Both roads to the board take the shortcut and still show the whole picture.
    const QByteArray portrait = EncodeJpeg(Quarters(1700, 3400));
    const QImage fromFile = OpenPictureFile(Write("big.jpg", portrait));
    EXPECT_LE(Distance(fromFile, 10, 10, Qt::green), 8);  // turned: top-right corner now top left
    EXPECT_LE(Distance(fromFile, 10, 610, Qt::red), 8);
    ExpectQuarters(StretchedToBoard(ReadPuzzleJpeg(portrait, 1), 1), 8);
}

// A big JPEG is decoded at a fraction of its size, where rounding up can make
// a portrait square; whether it is turned follows the file's own size.
TEST_F(JpegDecoderTest, NearSquarePortraitsAreTurnedAtEveryReduction) {
    struct Case { int width, height, decodedSide; bool turned; };
    for (const Case c : {Case{1999, 2000, 1000, true}, Case{3357, 3360, 840, true}, Case{6713, 6720, 840, true},
                         Case{2000, 1999, 1000, false}, Case{6720, 6713, 840, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QByteArray jpeg = QuartersJpeg(c.width, c.height);
        QSize fileSize;
        EXPECT_EQ(DecodeJpeg(jpeg, 840, &fileSize).size(), QSize(c.decodedSide, c.decodedSide));
        EXPECT_EQ(fileSize, QSize(c.width, c.height));
        const QImage board = OpenPictureFile(Write("near-square.jpg", jpeg));
        // Counter-clockwise: the top-right quarter ends at the top left.
        EXPECT_LE(Distance(board, 10, 10, c.turned ? Qt::green : Qt::red), 8);
        EXPECT_LE(Distance(board, 10, 610, c.turned ? Qt::red : Qt::yellow), 8);
        // Gallery bytes are never turned.
        EXPECT_LE(Distance(ReadPuzzleJpeg(jpeg, 1), 10, 10, Qt::red), 8);
    }
}

// The picture of a puzzle is read as large as a board at the device scale
// needs (840 x 620 times the scale, in either orientation), and never
// smaller than at 1x, so that the picture printed stays as good: from a file,
// from pasted bytes and from the gallery alike.
TEST_F(JpegDecoderTest, PuzzlePicturesAreReadAsLargeAsTheDeviceScaleNeeds) {
    struct Case { qreal scale; QSize read; };
    const QByteArray photo = QuartersJpeg(3400, 3400);
    const QString file = Write("photo.jpg", photo);
    for (const Case c : {Case{1, {850, 850}}, Case{0.78, {850, 850}}, Case{1.5, {1700, 1700}}, Case{2, {1700, 1700}},
                         Case{2.5, {3400, 3400}}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        const QImage fromFile = ReadPuzzlePicture(file, c.scale);
        EXPECT_EQ(fromFile.size(), c.read);
        ExpectQuarters(fromFile, 8);
        EXPECT_EQ(ReadPuzzlePictureBytes(photo, QStringLiteral("jpg"), c.scale).size(), c.read);
        EXPECT_EQ(ReadPuzzleJpeg(photo, c.scale).size(), c.read);
    }
    // A portrait is turned, not stretched: the board stretches it.
    const QImage portrait = ReadPuzzlePicture(Write("portrait.jpg", EncodeJpeg(Quarters(900, 1700))), 2);
    EXPECT_EQ(portrait.size(), QSize(1700, 900));
    EXPECT_LE(Distance(portrait, 10, 10, Qt::green), 8);
}

}  // namespace
