// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <QTemporaryDir>

#include "common/LateModules.h"
#include "gallery/GalleryModule.h"
#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/WindowFixture.h"
#include "common/TiloraError.h"
#include "common/widgets/ErrorBox.h"
#include "print/PrintConstants.h"

namespace tilora {
namespace {

class NewPuzzle : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Game().NewPuzzle(BoardPicture(kCurrent));
        ASSERT_EQ(Pieces(), 25);
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // The current puzzle is still there, untouched.
    void ExpectCurrentPuzzleKept() {
        EXPECT_EQ(Pieces(), 25);
        EXPECT_EQ(Game().Picture().pixelColor(10, 10), kCurrent);
        EXPECT_EQ(Thumbnail()->Picture().pixelColor(10, 10), kCurrent);
    }

    static inline const QColor kCurrent{200, 40, 40};
    QTemporaryDir folder;
};

TEST_F(NewPuzzle, ABrokenPictureFileKeepsTheCurrentPuzzle) {
    const QStringList broken = {WriteFile("zepsuty.bmp", "BM not really a bitmap"),
                                WriteFile("zepsuty.jpg", QByteArray("\xff\xd8\xff", 3)),
                                WriteFile("obrazek.txt", "text"), folder.filePath("brak.png")};
    for (const QString& file : broken) {
        EXPECT_THROW(Game().NewPuzzleFromFile(file), TiloraError) << file.toStdString();
        ExpectCurrentPuzzleKept();
    }
}

TEST_F(NewPuzzle, AReadablePictureFileReplacesThePuzzle) {
    const QColor green(20, 180, 60);
    Game().NewPuzzleFromFile(WriteFile("obrazek.png", EncodedPicture(green, "PNG")));
    EXPECT_EQ(Pieces(), 25);
    EXPECT_EQ(Game().Picture().size(), QSize(840, 620));
    EXPECT_EQ(Thumbnail()->Picture().pixelColor(420, 310), green);
}

TEST_F(NewPuzzle, GalleryBytesThatAreNoJpegKeepTheCurrentPuzzle) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<html>404</html>"), EncodedPicture(Qt::blue, "PNG")}) {
        EXPECT_THROW(Game().NewPuzzleFromJpeg(bytes), TiloraError);
        ExpectCurrentPuzzleKept();
    }
    const QByteArray jpeg = EncodedPicture(QColor(250, 250, 250), "JPG");
    ASSERT_FALSE(jpeg.isEmpty());
    Game().NewPuzzleFromJpeg(jpeg);
    EXPECT_EQ(Game().Picture().size(), QSize(840, 620));
    EXPECT_GT(Thumbnail()->Picture().pixelColor(420, 310).lightness(), 240);
}

// A gallery picture the window refuses is answered with the error box and
// false, so that the gallery stays open; a usable one makes the puzzle.
TEST_F(NewPuzzle, AGalleryPictureIsRefusedWithTheErrorBoxOrTaken) {
    QString expected;
    try {
        Game().NewPuzzleFromJpeg("<html>404</html>");
    } catch (const TiloraError& error) {
        expected = ErrorBoxText(error.Text());
    }
    ASSERT_FALSE(expected.isEmpty());
    BoxAnswerer answerer;
    answerer.ArmOnce();
    EXPECT_FALSE(window->TakeGalleryPicture("<html>404</html>", QStringLiteral("Domek")));
    EXPECT_EQ(answerer.seen, 1);
    EXPECT_EQ(answerer.text, expected);
    ExpectCurrentPuzzleKept();

    EXPECT_TRUE(window->TakeGalleryPicture(EncodedPicture(QColor(250, 250, 250), "JPG"), QStringLiteral("Domek")));
    EXPECT_EQ(answerer.seen, 1);
    EXPECT_GT(Thumbnail()->Picture().pixelColor(420, 310).lightness(), 240);
}

// Printing is loaded on the first "Drukuj": with nothing on the board yet,
// the module says so and shows no printer dialog.
using Printing = WindowTest;

TEST_F(Printing, TheFirstPressLoadsPrintingWhichSaysWhenThereIsNothingToPrint) {
    BoxAnswerer answerer;
    answerer.ArmOnce();
    QTest::mouseClick(Control(QStringLiteral("printButton")), Qt::LeftButton);
    EXPECT_EQ(answerer.seen, 1);
    EXPECT_EQ(answerer.text, QStringLiteral("Nie ma jeszcze obrazka do wydrukowania. Otwórz obrazek albo pobierz go z galerii."));
    EXPECT_EQ(answerer.caption, QStringLiteral("Tilora"));
}

// The gallery window is loaded on demand; the module must be there and
// offer its entry point, or "Pobierz" could only show an error.
TEST(GalleryModule, IsFoundBesideTheProgramWithItsEntryPoint) {
    EXPECT_NE(ModuleFunction<GalleryEntry>(kGalleryModuleName, kGalleryEntryName, QStringLiteral("%1")), nullptr);
}

}  // namespace
}  // namespace tilora
