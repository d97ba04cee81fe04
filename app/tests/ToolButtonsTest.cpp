#include "app/tests/WindowFixture.h"
#include "art/ItemImages.h"

namespace tilora {
namespace {

const QColor kCaption(244, 244, 244);
const QColor kHovered(255, 238, 23);
const QColor kShadow(14, 14, 14);

// Equal but for the rounding of a pixel that the letter covers almost whole.
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// Every pixel of the shadow has the caption one pixel up and left of it:
// the shadow is the caption moved one pixel right and down.
void ExpectShadowBelowRightOfCaption(const QImage& face, const QColor& caption) {
    const QImage pixels = face.convertToFormat(QImage::Format_RGB32);
    int shadow = 0;
    for (int y = 1; y < pixels.height(); ++y)
        for (int x = 1; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) == kShadow.rgb()) {
                ++shadow;
                EXPECT_TRUE(Near(pixels.pixelColor(x - 1, y - 1), caption)) << x << "," << y;
            }
    EXPECT_GT(shadow, 0);
}

// Columns of the face that differ from the blank face.
std::pair<int, int> InkColumns(const QImage& face, const QImage& blank) {
    const QImage a = face.convertToFormat(QImage::Format_RGB32), b = blank.convertToFormat(QImage::Format_RGB32);
    int first = a.width(), last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

using ToolButtons = WindowTest;

TEST_F(ToolButtons, CaptionsLightUpYellowWhileTheMouseIsOverThem) {
    const QImage blank = LoadBitmapItem(*window->Dane, "btn.bmp");
    ASSERT_EQ(CountColour(blank, kCaption) + CountColour(blank, kHovered) + CountColour(blank, kShadow), 0);

    for (SkinImage* button : {window->pobierz, window->otworz, window->drukuj, window->trudnosc}) {
        SCOPED_TRACE(button->hint().toStdString());
        const QImage normal = button->picture();
        EXPECT_EQ(normal.size(), QSize(102, 32));
        EXPECT_GT(CountColour(normal, kCaption), 0);
        EXPECT_EQ(CountColour(normal, kHovered), 0);
        ExpectShadowBelowRightOfCaption(normal, kCaption);
        const auto [first, last] = InkColumns(normal, blank);
        // centred by its measured width; side bearings and the shadow shift the ink a little
        EXPECT_LE(std::abs(first - (101 - last)), 3) << "caption centred across";

        Enter(button);
        const QImage lit = button->picture();
        EXPECT_GT(CountColour(lit, kHovered), 0);
        EXPECT_EQ(CountColour(lit, kCaption), 0);
        ExpectShadowBelowRightOfCaption(lit, kHovered);

        Leave(button);
        EXPECT_EQ(button->picture(), normal);  // the face is reloaded: no yellow left
    }
}

TEST_F(ToolButtons, WindowButtonsSwapTheirPictures) {
    const struct {
        SkinImage* button;
        const char* normal;
        const char* lit;
    } cases[] = {{window->zamknij, "zamknij0.bmp", "zamknij1.bmp"},
                 {window->minimalizuj, "minimalizuj0.bmp", "minimalizuj1.bmp"}};
    for (const auto& c : cases) {
        const QImage normal = LoadBitmapItem(*window->Dane, c.normal);
        const QImage lit = LoadBitmapItem(*window->Dane, c.lit);
        ASSERT_NE(normal, lit);
        EXPECT_EQ(c.button->picture(), normal) << c.normal;
        Enter(c.button);
        EXPECT_EQ(c.button->picture(), lit) << c.lit;
        Leave(c.button);
        EXPECT_EQ(c.button->picture(), normal) << c.normal;
    }
}

using Preview = WindowTest;

TEST_F(Preview, ShowsAFreshCopyOfTheBoardPictureOnEveryEntry) {
    MainWindow& w = *window;
    Enter(w.Podglad);  // no puzzle yet: the panel shows empty
    EXPECT_TRUE(w.PanelPodglad->isVisible());
    EXPECT_TRUE(w.ImgPodglad->picture().isNull());
    Leave(w.Podglad);
    EXPECT_FALSE(w.PanelPodglad->isVisible());

    const QColor first(10, 120, 200), second(250, 200, 10);
    w.Panel->BuildPuzzle(BoardPicture(first));
    EXPECT_EQ(w.Podglad->picture().pixelColor(5, 5), first);
    Enter(w.Podglad);
    EXPECT_EQ(w.ImgPodglad->picture().pixelColor(5, 5), first);
    EXPECT_EQ(w.ImgPodglad->grab().toImage().pixelColor(400, 300), first);  // stretched over the whole control
    Leave(w.Podglad);

    w.Panel->ClearBoard();
    w.Panel->BuildPuzzle(BoardPicture(second));
    EXPECT_EQ(w.ImgPodglad->picture().pixelColor(5, 5), first);  // taken on entry, not live
    Enter(w.Podglad);
    EXPECT_EQ(w.ImgPodglad->picture().pixelColor(5, 5), second);
    Leave(w.Podglad);

    w.Panel->ClearBoard();
    Enter(w.Podglad);
    EXPECT_TRUE(w.ImgPodglad->picture().isNull());
}

TEST_F(Preview, ThumbnailKeepsThePicturesProportionsFromItsTopLeft) {
    MainWindow& w = *window;
    w.Panel->BuildPuzzle(BoardPicture(QColor(0, 0, 255)));
    const QImage thumb = w.Podglad->grab().toImage();
    EXPECT_EQ(thumb.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(thumb.pixelColor(97, 71), QColor(0, 0, 255));  // 840 x 620 fits 98 x 72 exactly
}

}  // namespace
}  // namespace tilora
