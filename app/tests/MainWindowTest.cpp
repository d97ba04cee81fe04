#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/Layout.h"
#include "art/ItemImages.h"
#include "common/DecimalSeparator.h"
#include "common/TiloraError.h"
#include "common/widgets/WindowDragMove.h"
#include "app/tests/WindowFixture.h"

namespace tilora {
namespace {

using MainWindowLayout = WindowTest;

TEST_F(MainWindowLayout, EveryControlSitsAtItsPlaceInItsParent) {
    MainWindow& w = *window;
    w.EnsureSettingsPanel();
    EXPECT_EQ(w.size(), QSize(1018, 764));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);

    const struct {
        QWidget* control;
        QWidget* parent;
        QRect place;
    } controls[] = {
        {w.Tlo, &w, {0, 0, 1018, 102}},         {w.otworz, &w, {231, 70, 102, 32}},
        {w.zamknij, &w, {969, 0, 49, 50}},      {w.pobierz, &w, {124, 70, 102, 32}},
        {w.drukuj, &w, {338, 70, 102, 32}},     {w.trudnosc, &w, {446, 70, 102, 32}},
        {w.minimalizuj, &w, {969, 51, 49, 50}}, {w.lewo, &w, {0, 102, 53, 662}},
        {w.PkLogo, &w, {697, 30, 252, 72}},     {w.Panel, &w, {52, 102, 966, 662}},
        {w.PanelTrudnosc, w.Panel, {13, 18, 489, 373}},
        {w.PanelPodglad, &w, {560, 102, 420, 310}}, {w.ImgPodglad, w.PanelPodglad, {1, 1, 418, 308}},
        {w.PanelT, &w, {558, 16, 102, 86}},     {w.Podglad, w.PanelT, {2, 12, 98, 72}},
        {w.LabelPrv, w.PanelT, {0, 0, 102, 14}},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->parentWidget(), c.parent) << c.place.x() << "," << c.place.y();
        EXPECT_EQ(c.control->geometry(), c.place);
    }
    EXPECT_FALSE(w.PanelTrudnosc->isVisible());
    EXPECT_FALSE(w.PanelPodglad->isVisible());

    const QWidget* hands[] = {w.otworz, w.zamknij, w.pobierz, w.drukuj, w.trudnosc, w.minimalizuj, w.PkLogo,
                              w.Podglad, w.PanelTrudnosc->ImgP1, w.PanelTrudnosc->ImgOT, w.PanelTrudnosc->PkPowrot,
                              w.PanelTrudnosc->PkZatwierdz};
    for (const QWidget* control : hands) EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.Tlo->cursor().shape(), Qt::ArrowCursor);
}

// Nothing of the settings panel is made at start; its first opening makes it
// and later openings show the same panel again.
TEST_F(MainWindowLayout, TheSettingsPanelIsMadeOnItsFirstOpeningOnly) {
    MainWindow& w = *window;
    EXPECT_EQ(w.PanelTrudnosc, nullptr);
    QTest::mouseClick(w.trudnosc, Qt::LeftButton);
    SettingsPanel* opened = w.PanelTrudnosc;
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->parentWidget(), w.Panel);
    QTest::mouseClick(opened->PkPowrot, Qt::LeftButton);
    EXPECT_FALSE(opened->isVisible());
    QTest::mouseClick(w.trudnosc, Qt::LeftButton);
    EXPECT_EQ(w.PanelTrudnosc, opened);
    EXPECT_EQ(w.EnsureSettingsPanel(), opened);
    EXPECT_TRUE(opened->isVisible());
}

// Settings artwork that cannot be read is reported and leaves no half-made
// panel: the next opening tries again.
TEST_F(MainWindowLayout, UnreadableSettingsArtworkMakesNoPanel) {
    MainWindow& w = *window;
    StoreItem* background = w.Dane->FindItem(QStringLiteral("oknotrudnosci"));
    ASSERT_NE(background, nullptr);
    QBuffer damaged;
    damaged.setData(QByteArrayLiteral("BM not a bitmap"));
    damaged.open(QIODevice::ReadOnly);
    background->SetCompression(CompressionLevel::None);
    background->LoadFromStream(&damaged);
    EXPECT_THROW(w.EnsureSettingsPanel(), TiloraError);
    EXPECT_EQ(w.PanelTrudnosc, nullptr);
    EXPECT_EQ(w.Panel->findChild<SettingsPanel*>(), nullptr);
}

TEST_F(MainWindowLayout, LaterControlsAndPanelsLieAbove) {
    MainWindow& w = *window;
    const struct {
        QPoint point;
        QWidget* top;
    } cases[] = {
        {{52, 300}, w.Panel},      // the board over the left strip's last column
        {{20, 300}, w.lewo},
        {{130, 80}, w.pobierz},    // toolbar over the banner
        {{400, 20}, w.Tlo},
        {{700, 40}, w.PkLogo},     // the logo's click area over the banner
        {{600, 50}, w.Podglad},    // the preview box over the banner
        {{600, 20}, w.LabelPrv},
        {{1000, 20}, w.zamknij},
        {{1000, 60}, w.minimalizuj},
    };
    for (const auto& c : cases) EXPECT_EQ(w.childAt(c.point), c.top) << c.point.x() << "," << c.point.y();

    w.PanelPodglad->show();
    EXPECT_EQ(w.childAt(QPoint(700, 200)), w.ImgPodglad);  // the enlarged preview over the board
}

TEST_F(MainWindowLayout, ColoursFontsAndTexts) {
    MainWindow& w = *window;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(212, 3, 3));
    EXPECT_EQ(w.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(w.font().pixelSize(), 11);

    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.pixelColor(559, 101), QColor(200, 22, 22));  // the preview box around its thumbnail

    EXPECT_EQ(w.LabelPrv->text(), QStringLiteral("Podgląd"));
    EXPECT_EQ(w.LabelPrv->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w.LabelPrv->font().pixelSize(), 11);
    EXPECT_EQ(w.LabelPrv->palette().color(QPalette::WindowText), QColor(242, 242, 242));
    EXPECT_EQ(w.LabelPrv->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    w.PanelPodglad->show();
    const QImage preview = w.PanelPodglad->grab().toImage();
    EXPECT_EQ(preview.pixelColor(210, 155), QColor(200, 22, 22));  // empty: the panel's own colour
    EXPECT_NE(preview.pixelColor(0, 0), preview.pixelColor(419, 309));  // light and dark bevel edges
}

using FormCreate = WindowTest;

TEST_F(FormCreate, SetsTheProgramUpBeforeTheWindowShows) {
    SetDecimalSeparator(u',');
    ResetSettings();
    MainWindow fresh;
    EXPECT_EQ(DecimalSeparator(), QChar(u'.'));
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(fresh.pos(), QPoint(StartLeft(screenWidth, 1018), 2));
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Tilora"));

    const struct {
        SkinImage* button;
        QString caption;
    } hints[] = {{fresh.pobierz, "Pobierz"}, {fresh.otworz, "Otwórz"}, {fresh.drukuj, "Drukuj"},
                 {fresh.trudnosc, "Trudność"}};
    for (const auto& h : hints) EXPECT_EQ(h.button->hint(), h.caption);
    EXPECT_TRUE(fresh.toolTip().isEmpty());

    EXPECT_EQ(fresh.lewo->picture(), LoadBitmapItem(*fresh.Dane, "tlo2"));
    EXPECT_EQ(fresh.EnsureSettingsPanel()->ImgTrudnosc->picture(), LoadBitmapItem(*fresh.Dane, "oknotrudnosci"));
    EXPECT_TRUE(fresh.Podglad->picture().isNull());
    EXPECT_TRUE(fresh.Panel->BoardPicture().isNull());
    EXPECT_FALSE(cfg::PuzzleMade);
}

TEST_F(FormCreate, PaintsTheLogoByItsAlphaAndTheOutlinedTitleIntoTheBanner) {
    MainWindow& w = *window;
    const QImage raw = LoadBitmapItem(*w.Dane, "tlo").convertToFormat(QImage::Format_RGB32);
    const QImage logo = LoadPngItem(*w.Dane, "logo.png");
    const QImage banner = w.Tlo->picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(banner.size(), QSize(1018, 102));

    int opaque = 0, clear = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb pixel = logo.pixel(x, y);
            const QPoint at(697 + x, 30 + y);
            if (qAlpha(pixel) == 255) {
                EXPECT_EQ(banner.pixel(at), pixel | 0xff000000u);
                ++opaque;
            } else if (qAlpha(pixel) == 0) {
                EXPECT_EQ(banner.pixel(at), raw.pixel(at));
                ++clear;
            }
        }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);

    // The light title with its dark outline, from (117,0) on; nothing of it in the raw banner.
    const QRect titleArea(117, 0, 260, 60);
    EXPECT_EQ(CountColour(raw.copy(titleArea), QColor(233, 233, 233)), 0);
    EXPECT_GT(CountColour(banner.copy(titleArea), QColor(233, 233, 233)), 50);
    EXPECT_GT(CountColour(banner.copy(titleArea), QColor(54, 54, 54)), 20);
    EXPECT_EQ(CountColour(banner.copy(0, 0, 117, 102), QColor(233, 233, 233)),
              CountColour(raw.copy(0, 0, 117, 102), QColor(233, 233, 233)));
}

using SeeThrough = WindowTest;

TEST_F(SeeThrough, HolesAreExactlyTheBannerArtworksKeyPixels) {
    MainWindow& w = *window;
    const QImage raw = LoadBitmapItem(*w.Dane, "tlo").convertToFormat(QImage::Format_RGB32);
    const QRgb key = qRgb(221, 48, 134);
    const QRegion mask = w.mask();
    int holes = 0;
    for (int y = 0; y < raw.height(); ++y)
        for (int x = 0; x < raw.width(); ++x) {
            const bool hole = raw.pixel(x, y) == key;
            holes += hole;
            ASSERT_EQ(mask.contains(QPoint(x, y)), !hole) << x << "," << y;
        }
    EXPECT_GT(holes, 0);
    EXPECT_TRUE(mask.contains(QRect(0, 102, 1018, 662)));
}

TEST_F(SeeThrough, TheChildsPictureNeverPunchesHoles) {
    MainWindow& w = *window;
    const QRegion before = w.mask();
    w.Panel->BuildPuzzle(BoardPicture(QColor(221, 48, 134)));
    Enter(w.Podglad);
    EXPECT_EQ(w.mask(), before);
}

using WindowMoving = WindowTest;

TEST_F(WindowMoving, AnyButtonPressedOnTheBannerDragsTheWindow) {
    QWindow* handle = window->windowHandle();
    // Mouse events at screen places, given in the window's coordinates as it stands.
    const auto at = [&](QPoint global) {
        QCoreApplication::processEvents();
        return global - handle->position();
    };
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const QPoint start = window->pos();
        const QPoint grip = handle->position() + QPoint(400, 20);
        QTest::mousePress(handle, button, {}, at(grip));
        QTest::mouseMove(handle, at(grip + QPoint(37, 55)));
        QTest::mouseMove(handle, at(grip + QPoint(-25, 40)));
        QTest::mouseRelease(handle, button, {}, at(grip + QPoint(-25, 40)));
        EXPECT_EQ(window->pos(), start + QPoint(-25, 40)) << button;

        QTest::mouseMove(handle, at(grip + QPoint(60, 60)));  // released: no longer follows
        EXPECT_EQ(window->pos(), start + QPoint(-25, 40)) << button;
    }
}

TEST_F(WindowMoving, AMoveEndsWithTheReleaseOfTheButtonThatStartedIt) {
    QWindow* handle = window->windowHandle();
    const auto at = [&](QPoint global) {
        QCoreApplication::processEvents();
        return global - handle->position();
    };
    // A second button pressed and released during the move changes nothing.
    const struct {
        Qt::MouseButton moving, other;
    } cases[] = {{Qt::RightButton, Qt::LeftButton}, {Qt::MiddleButton, Qt::RightButton}, {Qt::LeftButton, Qt::MiddleButton}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moving << " with " << c.other);
        const QPoint start = window->pos();
        const QPoint grip = handle->position() + QPoint(400, 20);
        QTest::mousePress(handle, c.moving, {}, at(grip));
        QTest::mousePress(handle, c.other, {}, at(grip));
        QTest::mouseRelease(handle, c.other, {}, at(grip));
        QTest::mouseMove(handle, at(grip + QPoint(20, 30)));
        EXPECT_EQ(window->pos(), start + QPoint(20, 30)) << "the move ended with the other button";
        QTest::mouseRelease(handle, c.moving, {}, at(grip + QPoint(20, 30)));
        QTest::mouseMove(handle, at(grip + QPoint(70, 50)));
        EXPECT_EQ(window->pos(), start + QPoint(20, 30)) << "the move went on after its button was released";
    }
}

// The button's release can reach another window (a grab taken away, the
// compositor's own move): the next motion without the button ends the move,
// and the next press starts a move of its own.
TEST(WindowDragMoveTest, AMoveWhoseReleaseWentAstrayEndsAtTheNextMotionOrPress) {
    const QPoint start(100, 100), grip(400, 120), way(15, 25);
    for (const bool pressAgain : {false, true}) {
        SCOPED_TRACE(pressAgain ? "press again" : "motion");
        QWidget window;
        window.move(start);
        WindowDragMove move;
        const QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(grip), Qt::RightButton, Qt::RightButton,
                                Qt::NoModifier);
        move.Press(&window, &press);
        if (pressAgain) move.Press(&window, &press);
        const Qt::MouseButtons held = pressAgain ? Qt::RightButton : Qt::NoButton;
        const QMouseEvent motion(QEvent::MouseMove, QPointF(), QPointF(grip + way), Qt::NoButton, held, Qt::NoModifier);
        move.Move(&window, &motion);
        EXPECT_EQ(window.pos(), pressAgain ? start + way : start);
    }
}

TEST_F(WindowMoving, PressesOnControlsOverTheBannerOrOnTheStripDoNotMoveIt) {
    QWindow* handle = window->windowHandle();
    const QPoint start = window->pos();
    for (QPoint grip : {QPoint(130, 80), QPoint(600, 50), QPoint(700, 40), QPoint(20, 300)}) {
        QTest::mousePress(handle, Qt::RightButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(30, 30));
        QTest::mouseRelease(handle, Qt::RightButton, {}, grip + QPoint(30, 30));
        EXPECT_EQ(window->pos(), start) << grip.x() << "," << grip.y();
    }
}

TEST_F(WindowMoving, WindowButtonsMinimiseAndClose) {
    QTest::mouseClick(window->minimalizuj, Qt::LeftButton);
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    window->showNormal();
    QTest::mouseClick(window->zamknij, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tilora
