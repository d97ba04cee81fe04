// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <QLabel>
#include <QSignalSpy>

#include <utility>
#include <vector>

#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/WindowFixture.h"
#include "art/ArtSets.h"
#include "art/ItemImages.h"
#include "common/widgets/ClickableLabel.h"

namespace tilora {
namespace {

// Drives the settings panel with simulated mouse clicks in a shown main window and checks what its
// marks tick, what the game applies and how the puzzle is cut. Ticks are read in two ways: from
// the pictures the marks show, and from their checked state through TickedSettings. A test opens
// the panel with the level button, clicks marks and then leaves by the back or confirm button; the
// choice reaches the game's applied settings through confirming. SetUp has to run before the
// helpers, which rely on the panel pointer and the two reference pictures it fills in.
class SettingsPanelTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Needs the window made by the base SetUp. Tests that never open the panel still look up
        // its children through this pointer.
        panel = window->EnsureSettingsPanel();
        // The marks show the tick boxes with their white corner colour taken out.
        ticked = WithoutCornerKey(LoadBitmapItem(ArtStore(), "tak.bmp"));
        unticked = WithoutCornerKey(LoadBitmapItem(ArtStore(), "nie.bmp"));
        // If the two pictures were equal, each mark would match both states and the picture checks
        // below would prove nothing.
        ASSERT_NE(ticked, unticked);
    }

    void Open() { QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton); }
    template <typename T = QWidget>
    T* Part(const char* name) const {
        // The lookup matches type as well as name, so a child that is not a T also counts as
        // missing. That records a failure and gives null without stopping the test.
        return Find<T>(*panel, QLatin1String(name));
    }
    void Click(const char* name) { QTest::mouseClick(Part(name), Qt::LeftButton); }
    QImage MarkPicture(const char* name) const { return Part<SkinButton>(name)->Picture(); }

    // The marks as the child sees them: the ticked level (0 for none or
    // several) and whether "TAK" or "NIE" is ticked.
    int TickedLevel() const {
        // Counting the ticks tells one tick from several: with easy and hard both ticked, level
        // ends as 3 but count is 2, so the result is 0.
        int level = 0, count = 0;
        const char* const marks[] = {"easyMark", "mediumMark", "hardMark"};
        for (int i = 0; i < 3; ++i) {
            // The comma puts both the level and the count under the if. A mark showing neither
            // reference picture fails the test.
            if (MarkPicture(marks[i]) == ticked) level = i + 1, ++count;
            else EXPECT_EQ(MarkPicture(marks[i]), unticked);
        }
        return count == 1 ? level : 0;
    }
    bool RotateTicked() const {
        // The two comparisons must differ, so both marks ticked and both unticked fail alike.
        EXPECT_NE(MarkPicture("turnYesMark") == ticked, MarkPicture("turnNoMark") == ticked) << "one of TAK/NIE";
        return MarkPicture("turnYesMark") == ticked;
    }

    tilora::SettingsPanel* panel = nullptr;
    QImage ticked, unticked;
};

// The empty first entry lets a level from 1 to 3 be used directly as the index.
const char* const kLevelMarks[] = {"", "easyMark", "mediumMark", "hardMark"};

TEST_F(SettingsPanelTest, OpensAboveTheBoardAtItsPlaceShowingTheAppliedSettings) {
    Open();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(265, 96));
    // The position above is relative to the panel's parent, this one to the window; together they
    // put the parent's corner at (52, 102).
    EXPECT_EQ(panel->mapTo(window.get(), QPoint(0, 0)), QPoint(317, 198));
    EXPECT_EQ(TickedLevel(), 1);
    EXPECT_FALSE(RotateTicked());

    const CutSettings applied[] = {{2, true}, {3, false}, {1, true}};
    for (const CutSettings& a : applied) {
        ConfirmSettings(a);
        Open();  // an unconfirmed earlier choice is dropped
        // Picks a level other than the applied one: 2 gives 3, 3 gives 1 and 1 gives 2. With the
        // opposite turning choice below, a choice that outlived the back button would show on
        // reopening.
        Click(kLevelMarks[a.level % 3 + 1]);
        Click(a.rotate ? "turnNoMark" : "turnYesMark");
        Click("backButton");
        Open();
        EXPECT_EQ(TickedLevel(), a.level);
        EXPECT_EQ(RotateTicked(), a.rotate);
        EXPECT_EQ(TickedSettings(*panel), a);
        EXPECT_EQ(panel->pos(), QPoint(265, 96));
    }
}

TEST_F(SettingsPanelTest, MarksTickOneLevelAndOneTurningChoice) {
    Open();
    // Starts away from the initial level 1 and ends on 2, which the check after the click on the
    // label relies on.
    for (const int level : {3, 2, 1, 2}) {
        Click(kLevelMarks[level]);
        EXPECT_EQ(TickedLevel(), level);
        EXPECT_EQ(TickedSettings(*panel).level, level);
    }
    Click("turnYesMark");
    EXPECT_TRUE(RotateTicked());
    EXPECT_TRUE(TickedSettings(*panel).rotate);
    Click("turnNoMark");
    EXPECT_FALSE(RotateTicked());
    EXPECT_FALSE(TickedSettings(*panel).rotate);
    Click("hardLabel");  // the texts do not react
    EXPECT_EQ(TickedSettings(*panel).level, 2);
    EXPECT_EQ(Game().AppliedSettings(), (CutSettings{1, false}));  // nothing applied yet
    EXPECT_EQ(Part("easyMark")->size(), QSize(40, 40));
}

TEST_F(SettingsPanelTest, BackDropsTheChoice) {
    Open();
    Click("hardMark");
    Click("turnYesMark");
    Click("backButton");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Game().AppliedSettings(), (CutSettings{1, false}));

    Open();
    EXPECT_EQ(TickedLevel(), 1);
    // Confirming without touching a mark shows that the dropped choice is gone from what would be
    // applied, not just from what is displayed.
    Click("confirmButton");
    EXPECT_EQ(Game().AppliedSettings(), (CutSettings{1, false}));
}

TEST_F(SettingsPanelTest, ConfirmBeforeAnyPuzzleAppliesAndBuildsNothing) {
    // The spy must exist before the click, as it records only signals sent after it is attached.
    QSignalSpy confirmed(panel, &SettingsPanel::settingsConfirmed);
    Open();
    Click("mediumMark");
    Click("turnYesMark");
    Click("confirmButton");
    EXPECT_FALSE(panel->isVisible());
    // Stops the test here if there was no signal, because the next line reads the first recorded
    // one.
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed[0][0].value<CutSettings>(), (CutSettings{2, true}));
    EXPECT_EQ(Game().AppliedSettings(), (CutSettings{2, true}));
    EXPECT_EQ(Pieces(), 0);
    EXPECT_TRUE(Game().Picture().isNull());
    EXPECT_FALSE(Game().HasPuzzle());

    Game().NewPuzzleFromJpeg(EncodedPicture(Qt::green, "JPG"));  // the next picture is cut with them
    EXPECT_EQ(Pieces(), 100);
    EXPECT_TRUE(Game().HasPuzzle());
}

TEST_F(SettingsPanelTest, ConfirmCutsTheCurrentPictureAgain) {
    const QColor colour(30, 140, 90);
    Game().NewPuzzle(BoardPicture(colour));
    ASSERT_EQ(Pieces(), 25);
    // Attached after the first puzzle is made, so that its signals are not counted. The piece
    // count stays 25 when the settings are unchanged, so the signal is what shows the new cut.
    QSignalSpy rebuilt(&Game(), &PuzzleGame::puzzleChanged);

    Open();
    Click("confirmButton");  // unchanged settings still cut it again
    EXPECT_GE(rebuilt.count(), 1);
    EXPECT_EQ(Pieces(), 25);
    EXPECT_EQ(Game().Picture().pixelColor(419, 309), colour);

    Open();
    Click("mediumMark");
    Click("confirmButton");
    EXPECT_EQ(Pieces(), 100);
    EXPECT_EQ(Game().Picture().size(), QSize(840, 620));
    EXPECT_EQ(Game().Picture().pixelColor(839, 619), colour);
    EXPECT_EQ(Thumbnail()->Picture().pixelColor(0, 0), colour);
}

// The puzzle is cut again from the picture it was made from, pixel for
// pixel, however its pieces lie on the board.
TEST_F(SettingsPanelTest, ConfirmCutsExactlyThePictureThePuzzleWasMadeFrom) {
    QImage picture(840, 620, QImage::Format_BGR888);
    // Neighbouring pixels differ, so a shift or rescaling would show. For example, pixel (839,
    // 619) gets the colour (71, 107, 178).
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
    Game().NewPuzzle(picture);
    PuzzleBoard& pieces = Game().Board();
    // With one piece turned and moved, a picture gathered from the board as it lies would differ
    // from the original.
    pieces.TurnPiece(*pieces.FindPiece(0, 0), 90);
    pieces.MovePiece(*pieces.FindPiece(0, 0), {500, 400});

    ConfirmSettings({3, true});
    EXPECT_EQ(Pieces(), 400);
    // QImage equality also requires the same format, so the expected picture is converted first.
    EXPECT_EQ(Game().Picture(), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(Game().AppliedSettings(), (CutSettings{3, true}));
}

// Cutting again after "Zatwierdź" prepares everything that can fail before
// the board changes: a joint mask that cannot be read is reported in the
// error box, and the puzzle stays exactly as it was.
TEST_F(SettingsPanelTest, ACutThatFailsAfterConfirmShowsTheErrorAndKeepsThePuzzle) {
    const QColor colour(30, 140, 90);
    Game().NewPuzzle(BoardPicture(colour));
    PuzzleBoard& board = Game().Board();
    board.MovePiece(*board.FindPiece(1, 2), {400, 300});
    std::vector<std::pair<QPoint, QPoint>> before;
    // Places are copied as values, so the comparison does not depend on the piece objects
    // surviving the attempted cut.
    for (const auto& piece : board.Pieces()) before.emplace_back(QPoint(piece->Column(), piece->Row()), piece->Pos());

    // Done after the first puzzle is cut, so that one is built from the intact artwork.
    DamageArtwork(QStringLiteral("sb21.png"), QByteArrayLiteral("not a picture"));  // a medium puzzle's side joint

    BoxAnswerer answerer;
    // Has to come before confirming, because the box appears while the confirming click is still
    // being handled.
    answerer.ArmOnce();
    ConfirmSettings({2, false});
    EXPECT_EQ(answerer.seen, 1);
    EXPECT_FALSE(panel->isVisible());
    std::vector<std::pair<QPoint, QPoint>> after;
    for (const auto& piece : board.Pieces()) after.emplace_back(QPoint(piece->Column(), piece->Row()), piece->Pos());
    EXPECT_EQ(after, before);
    EXPECT_EQ(Game().Picture().pixelColor(419, 309), colour);
    EXPECT_EQ(Thumbnail()->Picture().pixelColor(0, 0), colour);
}

TEST_F(SettingsPanelTest, LabelsHaveTheirTextsColoursAndPlaces) {
    const struct {
        const char* label;
        QString text;
        int pixels;
        QColor colour;
        QRect place;  // an empty size: sized to its text
        Qt::Alignment across;
    } labels[] = {
        {"backButton", "Powrót", 21, {255, 255, 255}, {16, 302, 217, 49}, Qt::AlignHCenter},
        {"confirmButton", "Zatwierdź", 21, {255, 255, 255}, {257, 302, 217, 49}, Qt::AlignHCenter},
        {"easyLabel", "Łatwy (25 elementów)", 16, {255, 205, 155}, {21, 61, 0, 0}, Qt::AlignLeft},
        {"mediumLabel", "Średni (100 elementów)", 16, {255, 205, 155}, {21, 116, 0, 0}, Qt::AlignLeft},
        {"hardLabel", "Trudny (400 elementów)", 16, {255, 205, 155}, {21, 180, 0, 0}, Qt::AlignLeft},
        {"turnLabel", "Obróć puzzle", 16, {255, 205, 155}, {21, 236, 184, 19}, Qt::AlignLeft},
        {"titleLabel", "Ustawienia poziomu trudności", 16, {140, 70, 0}, {16, 8, 465, 25}, Qt::AlignHCenter},
        {"yesLabel", "TAK", 24, {255, 60, 60}, {192, 230, 56, 29}, Qt::AlignRight},
        {"noLabel", "NIE", 24, {62, 255, 62}, {310, 230, 56, 29}, Qt::AlignRight},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text.toStdString());
        const auto* label = Part(l.label);
        ASSERT_NE(label, nullptr);
        // A plain text is a label, a text that is pressed a text button.
        const auto* plain = qobject_cast<const QLabel*>(label);
        // The cast gives null for any other type, so exactly the matching pointer is used for the
        // text and alignment below.
        const auto* pressed = qobject_cast<const ClickableLabel*>(label);
        ASSERT_TRUE(plain || pressed);
        EXPECT_EQ(plain ? plain->text() : pressed->text(), l.text);
        // QFont reports the family that was asked for, so this holds even where a substitute font
        // is drawn.
        EXPECT_EQ(label->font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(label->font().pixelSize(), l.pixels);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour);
        // The mask drops the vertical flags, leaving only the horizontal alignment to compare.
        EXPECT_EQ((plain ? plain->alignment() : pressed->alignment()) & Qt::AlignHorizontal_Mask, l.across);
        EXPECT_EQ(label->pos(), l.place.topLeft());
        if (!l.place.size().isEmpty()) EXPECT_EQ(label->size(), l.place.size());
        else EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(l.text));
        EXPECT_FALSE(label->autoFillBackground());
    }
}

TEST_F(SettingsPanelTest, ButtonLabelsTurnOrangeUnderTheMouse) {
    for (const char* name : {"backButton", "confirmButton"}) {
        auto* label = Part<ClickableLabel>(name);
        // The event is sent straight to the label, so the panel need not be open and the real
        // pointer plays no part.
        Enter(label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 160, 0));
        Leave(label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
}

TEST_F(SettingsPanelTest, MarksLeaveOutTheirBottomLeftColour) {
    Open();
    // Grabs the window rather than the mark alone, so that what lies behind the mark is painted
    // too. The same 40 by 40 area is cut from the background picture for comparison.
    const QImage shot = window->grab(QRect(panel->mapTo(window.get(), QPoint(257, 48)), QSize(40, 40))).toImage();
    const QImage background =
        Part<SkinImage>("settingsBackground")->Picture().copy(257, 48, 40, 40).convertToFormat(QImage::Format_RGB32);
    // The bottom left pixel of a picture 40 pixels high is at row 39.
    const QColor key = ticked.pixelColor(0, 39);
    int keyPixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (ticked.pixelColor(x, y) == key) {
                ++keyPixels;
                EXPECT_EQ(shot.pixel(x, y), background.pixel(x, y)) << x << "," << y;
            }
    // Without this, a picture with no pixel of that colour would pass with nothing compared.
    EXPECT_GT(keyPixels, 0);
}

}  // namespace
}  // namespace tilora
