// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/GameWindow.h"
#include "app/tests/WindowFixture.h"
#include "art/ItemImages.h"
#include "common/TiloraError.h"
#include "common/widgets/StartPlace.h"

#include <QLabel>

namespace tilora {
namespace {

using MainWindowLayout = WindowTest;

// Checks the finished main window control by control: where each one lies, what covers what, its
// colours and texts, its state at start, and the banner with the holes cut from it. Controls are
// looked up by object name, so a renamed control fails here as a missing one. The settings panel
// does not exist at start; a test that looks inside it must first call EnsureSettingsPanel or
// press the level button. Expected pictures are read from the art store and compared with what the
// window holds, so the tests follow the artwork except for the colours and places written out
// here.
TEST_F(MainWindowLayout, EveryControlSitsAtItsPlaceInItsParent) {
    MainWindow& w = *window;
    // The panel is made on demand: without this call the lookups of settingsPanel and its
    // backButton below would find nothing.
    w.EnsureSettingsPanel();
    EXPECT_EQ(w.size(), QSize(1018, 764));
    // Equal limits are what keep the window from being resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);

    const struct {
        const char* control;
        const char* parent;  // nullptr: the window
        // Relative to the parent: enlargedPreview at (1,1) in a box at (560,102) lies at (561,103)
        // in the window, and its 418 x 308 leaves a border one pixel wide inside the 420 x 310
        // box.
        QRect place;
    } controls[] = {
        {"banner", nullptr, {0, 0, 1018, 102}},
        {"openButton", nullptr, {231, 70, 102, 32}},
        {"closeButton", nullptr, {969, 0, 49, 50}},
        {"galleryButton", nullptr, {124, 70, 102, 32}},
        {"printButton", nullptr, {338, 70, 102, 32}},
        {"levelButton", nullptr, {446, 70, 102, 32}},
        {"minimiseButton", nullptr, {969, 51, 49, 50}},
        {"sideStrip", nullptr, {0, 102, 53, 662}},
        {"logo", nullptr, {697, 30, 252, 72}},
        {"board", nullptr, {52, 102, 966, 662}},
        {"settingsPanel", "board", {13, 18, 489, 373}},
        {"enlargedPreviewBox", nullptr, {560, 102, 420, 310}},
        {"enlargedPreview", "enlargedPreviewBox", {1, 1, 418, 308}},
        {"thumbnailBox", nullptr, {558, 16, 102, 86}},
        {"thumbnail", "thumbnailBox", {2, 12, 98, 72}},
        {"thumbnailCaption", "thumbnailBox", {0, 0, 102, 14}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control);
        const QWidget* control = Control(QLatin1String(c.control));
        // Ends the test at a missing control, since the next lines use the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), c.parent ? Control(QLatin1String(c.parent)) : &w);
        EXPECT_EQ(control->geometry(), c.place);
    }
    // Making the panel must not show it; only opening it does.
    EXPECT_FALSE(Control(QStringLiteral("settingsPanel"))->isVisible());
    EXPECT_FALSE(Control(QStringLiteral("enlargedPreviewBox"))->isVisible());

    for (const char* hand : {"openButton", "closeButton", "galleryButton", "printButton", "levelButton",
                             "minimiseButton", "logo", "thumbnail", "easyMark", "turnYesMark", "backButton",
                             "confirmButton"})
        EXPECT_EQ(Control(QLatin1String(hand))->cursor().shape(), Qt::PointingHandCursor) << hand;
    EXPECT_EQ(Control(QStringLiteral("banner"))->cursor().shape(), Qt::ArrowCursor);
}

// Nothing of the settings panel is made at start; its first opening makes it
// and later openings show the same panel again.
TEST_F(MainWindowLayout, TheSettingsPanelIsMadeOnItsFirstOpeningOnly) {
    MainWindow& w = *window;
    // findChild searches the whole tree, so this also rules out a panel hidden under the board.
    EXPECT_EQ(w.findChild<SettingsPanel*>(), nullptr);
    QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton);
    auto* opened = Control<SettingsPanel>(QStringLiteral("settingsPanel"));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->parentWidget(), BoardWidget());
    // Going back hides the panel and keeps it, which is why the same pointer can be used after
    // this click.
    QTest::mouseClick(Find(*opened, QStringLiteral("backButton")), Qt::LeftButton);
    EXPECT_FALSE(opened->isVisible());
    QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton);
    // The count catches a second panel made beside the first; the pointer comparison below catches
    // one made in its place.
    EXPECT_EQ(w.findChildren<SettingsPanel*>().size(), 1);
    EXPECT_EQ(w.EnsureSettingsPanel(), opened);
    EXPECT_TRUE(opened->isVisible());
}

// Settings artwork that cannot be read is reported, by the level button in
// the error box, and leaves no half-made panel: the next opening tries again.
TEST_F(MainWindowLayout, UnreadableSettingsArtworkMakesNoPanel) {
    MainWindow& w = *window;
    // The damage has to come before the first opening: a panel once made is reused, and its
    // artwork would not be read again.
    DamageArtwork(QStringLiteral("oknotrudnosci"), QByteArrayLiteral("BM not a bitmap"));
    // Called directly, the error reaches the caller; through the button below it must end in the
    // error box instead.
    EXPECT_THROW(w.EnsureSettingsPanel(), TiloraError);
    EXPECT_EQ(w.findChild<SettingsPanel*>(), nullptr);

    BoxAnswerer answerer;
    // Armed before the click, because the box opens while the click is still being handled and has
    // to be answered before mouseClick returns.
    answerer.ArmOnce();
    QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton);
    EXPECT_EQ(answerer.seen, 1);
    EXPECT_EQ(w.findChild<SettingsPanel*>(), nullptr);
}

// childAt gives the innermost visible child at a point and passes over hidden ones, so it shows
// the stacking order. At (52,300) the strip (x 0 to 52) and the board (from x 52) overlap in one
// column, and the board must win. The point (600,50) is (42,34) inside the thumbnail box, below
// its 14-pixel caption; (600,20) is (42,4), on the caption.
TEST_F(MainWindowLayout, LaterControlsAndPanelsLieAbove) {
    MainWindow& w = *window;
    const struct {
        QPoint point;
        const char* top;
    } cases[] = {
        {{52, 300}, "board"},      // the board over the left strip's last column
        {{20, 300}, "sideStrip"},
        {{130, 80}, "galleryButton"},    // toolbar over the banner
        {{400, 20}, "banner"},
        {{700, 40}, "logo"},     // the logo's click area over the banner
        {{600, 50}, "thumbnail"},    // the thumbnail box over the banner
        {{600, 20}, "thumbnailCaption"},
        {{1000, 20}, "closeButton"},
        {{1000, 60}, "minimiseButton"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.childAt(c.point), Control(QLatin1String(c.top))) << c.point.x() << "," << c.point.y();

    // Until it is shown, the box is passed over and the board would be found at this point.
    Control(QStringLiteral("enlargedPreviewBox"))->show();
    EXPECT_EQ(w.childAt(QPoint(700, 200)), Control(QStringLiteral("enlargedPreview")));  // over the board
}

TEST_F(MainWindowLayout, ColoursFontsAndTexts) {
    MainWindow& w = *window;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(212, 3, 3));
    EXPECT_EQ(w.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(w.font().pixelSize(), 11);

    const QImage shot = w.grab().toImage();
    // This is (1,85) inside the box at (558,16): left of the thumbnail, which starts at x 2, and
    // below its last row, 83.
    EXPECT_EQ(shot.pixelColor(559, 101), QColor(200, 22, 22));  // the preview box around its thumbnail

    // The preview's caption: Arial 8 pt, light on the box, centred across its top.
    const auto* caption = Control<QLabel>(QStringLiteral("thumbnailCaption"));
    EXPECT_EQ(caption->text(), QStringLiteral("Podgląd"));
    EXPECT_EQ(caption->font().family(), QStringLiteral("Arial"));
    // 8 pt at 96 dots per inch is 8 * 96 / 72 = 10.67, rounded to 11 pixels.
    EXPECT_EQ(caption->font().pixelSize(), 11);
    // mapTo adds up the offsets of the parents between, giving the caption's place in the window's
    // picture.
    const QImage captionShot = shot.copy(QRect(caption->mapTo(&w, QPoint(0, 0)), caption->size()));
    // Letters this small cover few pixels whole: ink is what is nearer the light colour than the box's red.
    int ink = 0, first = captionShot.width(), last = -1;
    for (int y = 0; y < captionShot.height(); ++y)
        for (int x = 0; x < captionShot.width(); ++x) {
            // The green channel separates the two colours best: 22 on the box, 242 in the letters,
            // so more than 132 counts as ink.
            if (captionShot.pixelColor(x, y).green() > (242 + 22) / 2) ++ink;
            // The margins count even faint edge pixels, not only ink.
            if (captionShot.pixelColor(x, y) == QColor(200, 22, 22)) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    // Needed for the next check too: with no letters at all, first is 102 and last -1, and the
    // margins would compare as 102 - 102 = 0, perfectly centred.
    EXPECT_GT(ink, 10);
    EXPECT_LE(std::abs(first - (captionShot.width() - 1 - last)), 2) << "centred across";

    QWidget* enlargedBox = Control(QStringLiteral("enlargedPreviewBox"));
    enlargedBox->show();
    const QImage preview = enlargedBox->grab().toImage();
    // The middle of the 420 x 310 box, with no picture made yet.
    EXPECT_EQ(preview.pixelColor(210, 155), QColor(200, 22, 22));  // empty: the panel's own colour
    EXPECT_NE(preview.pixelColor(0, 0), preview.pixelColor(419, 309));  // light and dark bevel edges
}

using WindowStart = WindowTest;

// Uses a window of its own beside the fixture's, so lookups go through Find with that window.
TEST_F(WindowStart, SetsTheProgramUpBeforeTheWindowShows) {
    GameWindow made;
    MainWindow& fresh = made.window;
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Only the horizontal place depends on the screen; the top is fixed at 2.
    EXPECT_EQ(fresh.pos(), QPoint(CentredStart(screenWidth, 1018), 2));
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Tilora"));

    const struct {
        const char* button;
        QString caption;
    } captions[] = {{"galleryButton", "Pobierz"}, {"openButton", "Otwórz"}, {"printButton", "Drukuj"},
                    {"levelButton", "Trudność"}};
    for (const auto& c : captions) EXPECT_EQ(Find<QWidget>(fresh, QLatin1String(c.button))->accessibleName(), c.caption);
    EXPECT_TRUE(fresh.toolTip().isEmpty());

    Store& store = made.artStore;
    EXPECT_EQ(Find<SkinImage>(fresh, QStringLiteral("sideStrip"))->Picture(), LoadBitmapItem(store, "tlo2"));
    EXPECT_EQ(Find<SkinImage>(*fresh.EnsureSettingsPanel(), QStringLiteral("settingsBackground"))->Picture(),
              LoadBitmapItem(store, "oknotrudnosci"));
    EXPECT_TRUE(Find<SkinButton>(fresh, QStringLiteral("thumbnail"))->Picture().isNull());
    EXPECT_TRUE(made.game.Picture().isNull());
    EXPECT_FALSE(made.game.HasPuzzle());
    // Level 1 is in force before anything is confirmed.
    EXPECT_EQ(made.game.AppliedSettings(), (CutSettings{1, false}));
}

TEST_F(WindowStart, PaintsTheLogoByItsAlphaAndTheOutlinedTitleIntoTheBanner) {
    // One common format on both sides lets pixels be compared as plain numbers.
    const QImage raw = LoadBitmapItem(ArtStore(), "tlo").convertToFormat(QImage::Format_RGB32);
    const QImage logo = LoadPngItem(ArtStore(), "logo.png");
    const QImage banner = Control<SkinImage>(QStringLiteral("banner"))->Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(banner.size(), QSize(1018, 102));

    int opaque = 0, clear = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb pixel = logo.pixel(x, y);
            const QPoint at(697 + x, 30 + y);
            // Partly transparent pixels are blends of logo and banner and are left unchecked.
            if (qAlpha(pixel) == 255) {
                EXPECT_EQ(banner.pixel(at), pixel | 0xff000000u);
                ++opaque;
            } else if (qAlpha(pixel) == 0) {
                EXPECT_EQ(banner.pixel(at), raw.pixel(at));
                ++clear;
            }
        }
    // Without these counts a logo lacking one kind of pixel would pass with nothing compared.
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);

    // The light title with its dark outline, from (117,0) on; nothing of it in the raw banner.
    const QRect titleArea(117, 0, 260, 60);
    // Zero here proves that the light pixels counted next were painted, not part of the artwork.
    EXPECT_EQ(CountColour(raw.copy(titleArea), QColor(233, 233, 233)), 0);
    EXPECT_GT(CountColour(banner.copy(titleArea), QColor(233, 233, 233)), 50);
    EXPECT_GT(CountColour(banner.copy(titleArea), QColor(54, 54, 54)), 20);
    // Left of x 117 the count must not change: the title does not spill over that edge.
    EXPECT_EQ(CountColour(banner.copy(0, 0, 117, 102), QColor(233, 233, 233)),
              CountColour(raw.copy(0, 0, 117, 102), QColor(233, 233, 233)));
}

using SeeThrough = WindowTest;

TEST_F(SeeThrough, HolesAreExactlyTheBannerArtworksKeyPixels) {
    MainWindow& w = *window;
    const QImage raw = LoadBitmapItem(ArtStore(), "tlo").convertToFormat(QImage::Format_RGB32);
    const QRgb key = qRgb(221, 48, 134);
    const QRegion mask = w.mask();
    int holes = 0;
    for (int y = 0; y < raw.height(); ++y)
        for (int x = 0; x < raw.width(); ++x) {
            const bool hole = raw.pixel(x, y) == key;
            holes += hole;
            // Stops at the first wrong pixel; the banner has over 100,000 of them.
            ASSERT_EQ(mask.contains(QPoint(x, y)), !hole) << x << "," << y;
        }
    EXPECT_GT(holes, 0);
    EXPECT_TRUE(mask.contains(QRect(0, 102, 1018, 662)));
}

TEST_F(SeeThrough, TheChildsPictureNeverPunchesHoles) {
    MainWindow& w = *window;
    const QRegion before = w.mask();
    // The picture is filled with the key colour itself, so a mask taken from what the window
    // displays, not from the banner artwork, would gain holes.
    Game().NewPuzzle(BoardPicture(QColor(221, 48, 134)));
    Enter(Thumbnail());
    EXPECT_EQ(w.mask(), before);
}

}  // namespace
}  // namespace tilora
