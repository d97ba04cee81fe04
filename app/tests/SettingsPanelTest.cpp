#include <QSignalSpy>

#include "app/tests/WindowFixture.h"
#include "art/ItemImages.h"

namespace tilora {
namespace {

class SettingsPanelTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        panel = window->EnsureSettingsPanel();
        ticked = LoadBitmapItem(*window->Dane, "tak.bmp");
        unticked = LoadBitmapItem(*window->Dane, "nie.bmp");
        ASSERT_NE(ticked, unticked);
    }

    void Open() { QTest::mouseClick(window->trudnosc, Qt::LeftButton); }
    static void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // The marks as the child sees them: the ticked level (0 for none or
    // several) and whether "TAK" or "NIE" is ticked.
    int TickedLevel() const {
        int level = 0, count = 0;
        for (SkinImage* mark : {panel->ImgP1, panel->ImgP2, panel->ImgP3}) {
            if (mark->picture() == ticked) level = mark->tag(), ++count;
            else EXPECT_EQ(mark->picture(), unticked);
        }
        return count == 1 ? level : 0;
    }
    bool RotateTicked() const {
        EXPECT_NE(panel->ImgOT->picture() == ticked, panel->ImgON->picture() == ticked) << "one of TAK/NIE";
        return panel->ImgOT->picture() == ticked;
    }
    int PieceCount() const { return int(window->Panel->Board().Pieces().size()); }

    tilora::SettingsPanel* panel = nullptr;
    QImage ticked, unticked;
};

TEST_F(SettingsPanelTest, OpensAboveTheBoardAtItsPlaceShowingTheAppliedSettings) {
    Open();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(265, 96));
    EXPECT_EQ(panel->mapTo(window.get(), QPoint(0, 0)), QPoint(317, 198));
    EXPECT_EQ(TickedLevel(), 1);
    EXPECT_FALSE(RotateTicked());

    const struct {
        int level;
        bool rotate;
    } applied[] = {{2, true}, {3, false}, {1, true}};
    for (const auto& a : applied) {
        cfg::Level = a.level;
        cfg::RotateOn = a.rotate;
        cfg::PendingLevel = a.level % 3 + 1;  // an unconfirmed earlier choice is dropped
        cfg::PendingRotate = !a.rotate;
        Open();
        EXPECT_EQ(TickedLevel(), a.level);
        EXPECT_EQ(RotateTicked(), a.rotate);
        EXPECT_EQ(cfg::PendingLevel, a.level);
        EXPECT_EQ(cfg::PendingRotate, a.rotate);
        EXPECT_EQ(panel->pos(), QPoint(265, 96));
    }
}

TEST_F(SettingsPanelTest, MarksTickOneLevelAndOneTurningChoice) {
    Open();
    const struct {
        SkinImage* mark;
        int level;
    } levels[] = {{panel->ImgP3, 3}, {panel->ImgP2, 2}, {panel->ImgP1, 1}, {panel->ImgP2, 2}};
    for (const auto& l : levels) {
        Click(l.mark);
        EXPECT_EQ(TickedLevel(), l.level);
        EXPECT_EQ(cfg::PendingLevel, l.level);
    }
    Click(panel->ImgOT);
    EXPECT_TRUE(RotateTicked());
    EXPECT_TRUE(cfg::PendingRotate);
    Click(panel->ImgON);
    EXPECT_FALSE(RotateTicked());
    EXPECT_FALSE(cfg::PendingRotate);
    Click(panel->TkTrudny);  // the texts do not react
    EXPECT_EQ(cfg::PendingLevel, 2);
    EXPECT_EQ(cfg::Level, 1);  // nothing applied yet
    EXPECT_EQ(panel->ImgP1->size(), QSize(40, 40));
}

TEST_F(SettingsPanelTest, BackDropsTheChoice) {
    Open();
    Click(panel->ImgP3);
    Click(panel->ImgOT);
    Click(panel->PkPowrot);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(cfg::Level, 1);
    EXPECT_FALSE(cfg::RotateOn);

    Open();
    EXPECT_EQ(TickedLevel(), 1);
    Click(panel->PkZatwierdz);
    EXPECT_EQ(cfg::Level, 1);
    EXPECT_FALSE(cfg::RotateOn);
}

TEST_F(SettingsPanelTest, ConfirmBeforeAnyPuzzleAppliesAndBuildsNothing) {
    Open();
    Click(panel->ImgP2);
    Click(panel->ImgOT);
    Click(panel->PkZatwierdz);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(cfg::Level, 2);
    EXPECT_TRUE(cfg::RotateOn);
    EXPECT_EQ(PieceCount(), 0);
    EXPECT_TRUE(window->Panel->BoardPicture().isNull());

    window->Panel->BuildPuzzle(BoardPicture(Qt::green));  // the next picture is cut with them
    EXPECT_EQ(PieceCount(), 100);
}

TEST_F(SettingsPanelTest, ConfirmCutsTheCurrentPictureAgain) {
    const QColor colour(30, 140, 90);
    window->Panel->BuildPuzzle(BoardPicture(colour));
    ASSERT_EQ(PieceCount(), 25);
    QSignalSpy rebuilt(window->Panel, &BoardPanel::boardPictureChanged);

    Open();
    Click(panel->PkZatwierdz);  // unchanged settings still cut it again
    EXPECT_GE(rebuilt.count(), 1);
    EXPECT_EQ(PieceCount(), 25);
    EXPECT_EQ(window->Panel->BoardPicture().pixelColor(419, 309), colour);

    Open();
    Click(panel->ImgP2);
    Click(panel->PkZatwierdz);
    EXPECT_EQ(PieceCount(), 100);
    EXPECT_EQ(window->Panel->BoardPicture().size(), QSize(840, 620));
    EXPECT_EQ(window->Panel->BoardPicture().pixelColor(839, 619), colour);
    EXPECT_EQ(window->Podglad->picture().pixelColor(0, 0), colour);
}

TEST_F(SettingsPanelTest, ConfirmAfterAFailedLoadCutsAWhitePicture) {
    window->Panel->BuildPuzzle(BoardPicture(Qt::blue));
    window->Panel->ClearBoard();  // what a picture that failed to load leaves
    ASSERT_TRUE(cfg::PuzzleMade);
    Open();
    Click(panel->PkZatwierdz);
    const QImage picture = window->Panel->BoardPicture();
    ASSERT_EQ(picture.size(), QSize(840, 620));
    EXPECT_EQ(CountColour(picture, Qt::white), 840 * 620);
    EXPECT_EQ(PieceCount(), 25);
}

TEST_F(SettingsPanelTest, LabelsHaveTheirTextsColoursAndPlaces) {
    const struct {
        QLabel* label;
        QString text;
        int pixels;
        QColor colour;
        QRect place;  // an empty size: sized to its text
        Qt::Alignment across;
    } labels[] = {
        {panel->PkPowrot, "Powrót", 21, {255, 255, 255}, {16, 302, 217, 49}, Qt::AlignHCenter},
        {panel->PkZatwierdz, "Zatwierdź", 21, {255, 255, 255}, {257, 302, 217, 49}, Qt::AlignHCenter},
        {panel->TkLatwy, "Łatwy (25 elementów)", 16, {255, 205, 155}, {21, 61, 0, 0}, Qt::AlignLeft},
        {panel->TkSredni, "Średni (100 elementów)", 16, {255, 205, 155}, {21, 116, 0, 0}, Qt::AlignLeft},
        {panel->TkTrudny, "Trudny (400 elementów)", 16, {255, 205, 155}, {21, 180, 0, 0}, Qt::AlignLeft},
        {panel->TkObroc, "Obróć puzzle", 16, {255, 205, 155}, {21, 236, 184, 19}, Qt::AlignLeft},
        {panel->TkUst, "Ustawienia poziomu trudności", 16, {140, 70, 0}, {16, 8, 465, 25}, Qt::AlignHCenter},
        {panel->TkTak, "TAK", 24, {255, 60, 60}, {192, 230, 56, 29}, Qt::AlignRight},
        {panel->TkNie, "NIE", 24, {62, 255, 62}, {310, 230, 56, 29}, Qt::AlignRight},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text.toStdString());
        EXPECT_EQ(l.label->text(), l.text);
        EXPECT_EQ(l.label->font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(l.label->font().pixelSize(), l.pixels);
        EXPECT_TRUE(l.label->font().bold());
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), l.colour);
        EXPECT_EQ(l.label->alignment() & Qt::AlignHorizontal_Mask, l.across);
        EXPECT_EQ(l.label->pos(), l.place.topLeft());
        if (!l.place.size().isEmpty()) EXPECT_EQ(l.label->size(), l.place.size());
        else EXPECT_GE(l.label->width(), l.label->fontMetrics().horizontalAdvance(l.text));
        EXPECT_FALSE(l.label->autoFillBackground());
    }
}

TEST_F(SettingsPanelTest, ButtonLabelsTurnOrangeUnderTheMouse) {
    for (ClickableLabel* label : {panel->PkPowrot, panel->PkZatwierdz}) {
        Enter(label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 160, 0));
        Leave(label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
}

TEST_F(SettingsPanelTest, MarksLeaveOutTheirBottomLeftColour) {
    Open();
    const QImage shot = window->grab(QRect(panel->mapTo(window.get(), QPoint(257, 48)), QSize(40, 40))).toImage();
    const QImage background =
        panel->ImgTrudnosc->picture().copy(257, 48, 40, 40).convertToFormat(QImage::Format_RGB32);
    const QColor key = ticked.pixelColor(0, 39);
    int keyPixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (ticked.pixelColor(x, y) == key) {
                ++keyPixels;
                EXPECT_EQ(shot.pixel(x, y), background.pixel(x, y)) << x << "," << y;
            }
    EXPECT_GT(keyPixels, 0);
}

}  // namespace
}  // namespace tilora
