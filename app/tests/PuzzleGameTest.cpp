// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The game's verbs without any window: new puzzles from a file, from gallery
// bytes or from a board picture, applying settings, and what is printed.
#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/PuzzleGame.h"
#include "app/tests/WindowFixture.h"  // its picture helpers; no window is made here
#include "art/BuiltInStores.h"
#include "common/TiloraError.h"
#include "store/Store.h"

namespace tilora {
namespace {

const QColor kCurrent{200, 40, 40};
const QColor kNew{20, 180, 60};

// Where every piece lies, by its grid place: what the child sees of a puzzle.
std::vector<std::pair<QPoint, QPoint>> Layout(const PuzzleGame& game) {
    std::vector<std::pair<QPoint, QPoint>> places;
    for (const auto& piece : game.Board().Pieces()) places.emplace_back(QPoint(piece->Column(), piece->Row()), piece->Pos());
    return places;
}

// The verbs' tables reach the fixture's members from plain functions.
class PuzzleGameTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        LoadMainWindowArt(art);
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Replaces an artwork item by bytes that are no picture.
    void DamageArtwork(const QString& item) {
        QBuffer damaged;
        damaged.setData("not a picture");
        damaged.open(QIODevice::ReadOnly);
        StoreItem* stored = art.FindItem(item);
        ASSERT_NE(stored, nullptr);
        stored->SetCompression(CompressionLevel::None);
        stored->LoadFromStream(&damaged);
    }

    QTemporaryDir folder;
    Store art;
    PuzzleGame game{art};
};

TEST_F(PuzzleGameTest, StartsWithoutAPuzzleAtTheEasyLevel) {
    EXPECT_FALSE(game.HasPuzzle());
    EXPECT_TRUE(game.Picture().isNull());  // nothing to print
    EXPECT_TRUE(game.Board().Pieces().empty());
    EXPECT_EQ(game.AppliedSettings(), (CutSettings{1, false}));
}

// Every road to a new puzzle cuts its picture with the applied settings and
// reports the new picture once; that picture is also what is printed.
TEST_F(PuzzleGameTest, EveryRoadMakesAPuzzleCutWithTheAppliedSettings) {
    const struct {
        const char* road;
        std::function<void(PuzzleGameTest&)> make;
    } roads[] = {
        {"file", [](PuzzleGameTest& t) { t.game.NewPuzzleFromFile(t.WriteFile("a.png", EncodedPicture(kNew, "PNG"))); }},
        {"gallery bytes", [](PuzzleGameTest& t) { t.game.NewPuzzleFromJpeg(EncodedPicture(kNew, "JPG")); }},
        {"board picture", [](PuzzleGameTest& t) { t.game.NewPuzzle(BoardPicture(kNew)); }},
    };
    game.ApplySettings({2, false});
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        game.NewPuzzle(BoardPicture(kCurrent));
        QSignalSpy changed(&game, &PuzzleGame::puzzleChanged);
        road.make(*this);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].value<QImage>(), game.Picture());
        EXPECT_TRUE(game.HasPuzzle());
        EXPECT_EQ(game.Board().Pieces().size(), 100u);
        EXPECT_EQ(game.Picture().size(), QSize(840, 620));
        const QColor centre = game.Picture().pixelColor(420, 310);
        EXPECT_LE(std::abs(centre.green() - kNew.green()), 2);  // a JPEG may round a little
        EXPECT_LE(std::abs(centre.red() - kNew.red()), 2);
    }
}

// A picture that cannot be used, or a cut that fails, leaves the puzzle, its
// pieces where the child put them, and the settings exactly as they were.
TEST_F(PuzzleGameTest, AFailedVerbChangesNothing) {
    game.NewPuzzle(BoardPicture(kCurrent));
    game.Board().MovePiece(*game.Board().FindPiece(1, 2), {400, 300});
    const auto before = Layout(game);
    const struct {
        const char* what;
        std::function<void(PuzzleGameTest&)> fail;
    } failures[] = {
        {"missing file", [](PuzzleGameTest& t) { t.game.NewPuzzleFromFile(t.folder.filePath("none.png")); }},
        {"broken file", [](PuzzleGameTest& t) { t.game.NewPuzzleFromFile(t.WriteFile("b.png", "PNG? no")); }},
        {"gallery error page", [](PuzzleGameTest& t) { t.game.NewPuzzleFromJpeg("<html>404</html>"); }},
        {"joint mask unreadable",
         [](PuzzleGameTest& t) {
             t.DamageArtwork(QStringLiteral("sb21.png"));  // a medium puzzle's side joint
             t.game.ApplySettings({2, true});
         }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        QSignalSpy changed(&game, &PuzzleGame::puzzleChanged);
        EXPECT_THROW(failure.fail(*this), TiloraError);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(Layout(game), before);
        EXPECT_EQ(game.Picture(), BoardPicture(kCurrent).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        EXPECT_EQ(game.AppliedSettings(), (CutSettings{1, false}));
    }
}

TEST_F(PuzzleGameTest, SettingsAppliedWithoutAPuzzleWaitForTheNextPicture) {
    QSignalSpy changed(&game, &PuzzleGame::puzzleChanged);
    game.ApplySettings({3, true});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(game.HasPuzzle());
    EXPECT_EQ(game.AppliedSettings(), (CutSettings{3, true}));
    game.NewPuzzle(BoardPicture(kNew));
    EXPECT_EQ(game.Board().Pieces().size(), 400u);
}

// Applying settings cuts the picture the puzzle was made from again, pixel
// for pixel, even unchanged settings, however the pieces lie.
TEST_F(PuzzleGameTest, ApplyingSettingsCutsTheHeldPictureAgain) {
    QImage picture(840, 620, QImage::Format_BGR888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
    game.NewPuzzle(picture);
    game.Board().TurnPiece(*game.Board().FindPiece(0, 0), 90);
    game.Board().MovePiece(*game.Board().FindPiece(0, 0), {500, 400});
    QSignalSpy changed(&game, &PuzzleGame::puzzleChanged);

    game.ApplySettings({1, false});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(game.Board().Pieces().size(), 25u);
    EXPECT_EQ(game.Picture(), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    game.ApplySettings({3, true});
    EXPECT_EQ(game.Board().Pieces().size(), 400u);
    EXPECT_EQ(game.Picture(), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(game.AppliedSettings(), (CutSettings{3, true}));
}

// At a device scale the game reads a picture as large as the board at that
// scale needs and keeps it: the board picture has the scale's device pixels,
// every rule stays logical, and what is printed is the picture as read, also
// after the settings cut it again.
TEST_F(PuzzleGameTest, AtADeviceScaleThePictureKeepsItsDetailAndIsPrintedAsRead) {
    QImage photo(1680, 1240, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixelColor(x, y, QColor(x % 256, y % 256, (x / 256 + y / 256 * 7) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "PNG"));
    game.Board().SetScale(2);
    game.NewPuzzleFromFile(WriteFile("fine.png", png));
    EXPECT_EQ(game.Picture().size(), QSize(1680, 1240));
    EXPECT_EQ(game.Picture().devicePixelRatio(), 2);
    EXPECT_EQ(game.Picture().pixel(1001, 777), photo.pixel(1001, 777));  // every pixel of the photo, none doubled
    EXPECT_EQ(game.PrintedPicture().size(), QSize(1680, 1240));
    game.ApplySettings({2, false});
    EXPECT_EQ(game.PrintedPicture().size(), QSize(1680, 1240));
    EXPECT_EQ(game.Board().FindPiece(1, 1)->Rect().size(), QSize(104, 82));
    EXPECT_EQ(game.Board().FindPiece(1, 1)->Picture().size(), QSize(208, 164));
}

}  // namespace
}  // namespace tilora
