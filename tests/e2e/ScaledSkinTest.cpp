// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The real game on screens of several scales, as a parent with a HiDPI laptop
// meets it: on X at 1, 1.5 and 2 device pixels a logical pixel (Qt's
// QT_SCALE_FACTOR), on a bare server and under openbox, and on Wayland under
// Weston at an output scale of 2. Each takes screenshots and shows that the
// skin on the screen is drawn at the screen's own pixels, not a 1x picture
// enlarged (at 1x it is the 1x art itself), that the banner's hole shows what
// lies behind the window with no key colour and no black at its edges, and
// that presses at the scaled places land on the scaled controls. The
// screenshots are kept in the artifacts folder, one folder per case.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <cmath>
#include <memory>
#include <optional>

#include "art/ArtSets.h"
#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "art/tests/LoadedStores.h"
#include "common/tests/DeviceDetail.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/GalleryOnScreen.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/WestonSession.h"
#include "tests/e2e/WindowGeometry.h"
#include "tests/e2e/XSession.h"

#include "SiteAddresses.h"

namespace tilora::e2e {
namespace {

constexpr int kStartTimeoutMs = 90000;
// A screen that holds the window at twice its size.
constexpr QSize kLargeScreen{2560, 1600};
// Weston's output in logical pixels at scale 2: the same X screen.
constexpr QSize kWestonOutput{1280, 800};
constexpr QRgb kRootColour = qRgb(40, 160, 220);
constexpr QRgb kLitCaption = qRgb(255, 238, 23);

// The logical places the test presses and looks at, in window pixels.
constexpr QPoint kOpenButtonCentre{282, 86};
constexpr QRect kOpenButtonRect{231, 70, 102, 32};
constexpr QPoint kSettingsButtonCentre{497, 86};
constexpr QRect kSettingsPanel{317, 198, 489, 373};
constexpr QPoint kBackButtonCentre{441, 524};
constexpr QPoint kCloseButtonCentre{993, 25};
constexpr QRect kStrip{0, 102, 52, 662};  // the part of the strip left of the board
constexpr QRect kBannerLeft{0, 0, 558, 70};
constexpr QRect kCaptions{124, 70, 424, 32};
constexpr QRect kLogo{697, 30, 252, 72};
// The gallery window's banner, left of its close button.
constexpr QRect kGalleryBanner{0, 0, 596, 49};

bool SameColour(QRgb a, QRgb b) { return (a & RGB_MASK) == (b & RGB_MASK); }
bool NearKey(QRgb p) { return std::abs(qRed(p) - 221) + std::abs(qGreen(p) - 48) + std::abs(qBlue(p) - 134) <= 40; }
bool Black(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) <= 30; }

QPoint Device(QPoint logical, qreal scale) { return QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale)); }
QRect Device(const QRect& logical, qreal scale) {
    return QRect(Device(logical.topLeft(), scale), Device(logical.bottomRight() + QPoint(1, 1), scale) - QPoint(1, 1));
}

// The window's top-left corner on a screen of this scale, found by the first
// screen row that holds a whole row of empty board.
std::optional<QPoint> FindWindow(const QImage& screen, qreal scale) {
    const int boardWidth = int(kBoardSize.width() * scale);
    for (int y = 0; y < screen.height(); ++y) {
        int run = 0;
        for (int x = 0; x < screen.width(); ++x) {
            run = SameColour(screen.pixel(x, y), kEmptyBoard) ? run + 1 : 0;
            const bool runEnds = x + 1 == screen.width() || !SameColour(screen.pixel(x + 1, y), kEmptyBoard);
            if (run >= boardWidth && runEnds)
                return QPoint(x + 1 - qRound(kWindowSize.width() * scale), y - qRound(kBoardInWindow.y() * scale));
        }
    }
    return std::nullopt;
}

// The mean difference per channel between two pictures over their common size.
double MeanDistance(const QImage& a, const QImage& b) {
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * w * h);
}

// The logical pixels of the banner's see-through hole: its key-coloured pixels.
QRegion BannerHole() {
    const QImage banner = LoadBitmapItem(testkit::MainWindowArt(), QStringLiteral("tlo"));
    QRegion hole;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            if (SameColour(banner.pixel(x, y), kKeyColour)) hole += QRect(x, y, 1, 1);
    return hole;
}

struct ScaledDesktop {
    const char* name;
    qreal scale;
    WindowManager windowManager;
    bool wayland;
};

void PrintTo(const ScaledDesktop& desktop, std::ostream* out) { *out << desktop.name; }

class ScaledSkin : public testing::TestWithParam<ScaledDesktop> {
protected:
    void SetUp() override {
        const ScaledDesktop& c = GetParam();
        const QString artifacts = QStringLiteral(SCALED_ARTIFACTS "/") + QLatin1String(c.name);
        QDir(artifacts).removeRecursively();
        m_desktop.emplace(artifacts);
        m_session.emplace(c.windowManager, QDir(artifacts).filePath(QStringLiteral("x.log")), kLargeScreen);
        ASSERT_TRUE(m_session->Ready()) << m_session->Error().toStdString();

        QProcessEnvironment environment = GameProcess::OnX();
        if (c.wayland) {
            m_weston = std::make_unique<WestonSession>(kWestonOutput, QDir(artifacts).filePath(QStringLiteral("weston.log")),
                                                       XClients::None, int(c.scale));
            ASSERT_TRUE(m_weston->Ready()) << m_weston->Error().toStdString();
            m_behind = WestonSession::WaitForDesktop(*m_desktop);
            ASSERT_FALSE(m_behind.isNull()) << "the pointer could not be brought onto the desktop";
            environment = m_weston->ClientEnvironment();
        } else {
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(c.scale));
        }
        m_game.emplace(environment);
        ASSERT_TRUE(m_game->Started());
        const qreal scale = c.scale;
        const auto shown = [scale](const QImage& s) { return FindWindow(s, scale).has_value(); };
        m_screen = m_desktop->ShotWhen(QStringLiteral("started"), shown, kStartTimeoutMs);
        if (!c.wayland) {
            // Set while the game holds the server: a bare server that its last
            // program leaves starts afresh, with its root as it was.
            ASSERT_TRUE(Desktop::Run(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), QColor(kRootColour).name()}));
            m_behind = QImage(kLargeScreen, QImage::Format_RGB32);
            m_behind.fill(kRootColour);
            m_screen = m_desktop->ShotWhen(QStringLiteral("root-coloured"), [&](const QImage& s) {
                return shown(s) && SameColour(s.pixel(0, s.height() - 1), kRootColour);
            });
        }
        const std::optional<QPoint> corner = FindWindow(m_screen, scale);
        ASSERT_TRUE(corner) << "the window did not appear";
        m_corner = *corner;
    }

    void TearDown() override {
        m_game.reset();  // the game goes before its desktop
        m_weston.reset();
        m_session.reset();
    }

    qreal Scale() const { return GetParam().scale; }
    QPoint OnScreen(QPoint logical) const { return m_corner + Device(logical, Scale()); }
    QImage Window(const QImage& screen) const {
        return screen.copy(QRect(m_corner, Device(QRect(QPoint(), kWindowSize), Scale()).size()))
            .convertToFormat(QImage::Format_RGB32);
    }

    std::optional<Desktop> m_desktop;
    std::optional<XSession> m_session;
    std::unique_ptr<WestonSession> m_weston;
    std::optional<GameProcess> m_game;
    QImage m_behind;  // what the screen shows where the window is not
    QImage m_screen;
    QPoint m_corner;
};

TEST_P(ScaledSkin, TheSkinIsDrawnAtTheScreensPixelsAndTheHoleIsCleanAndClicksLand) {
    const qreal scale = Scale();
    const QImage window = Window(m_screen);
    ASSERT_EQ(window.size(), Device(QRect(QPoint(), kWindowSize), scale).size());

    // The strip on the screen is the art drawn for this scale: the 1x art
    // itself at 1x, the finer set (scaled down between the sets) otherwise;
    // far from the 1x strip enlarged.
    Store unitSet;
    LoadMainWindowArt(unitSet);
    ArtSets sets(unitSet, QStringLiteral("dane"));
    const QRect strip = Device(kStrip, scale);
    const QImage stripShown = window.copy(strip);
    const QImage stripArt = sets.Bitmap(QStringLiteral("tlo2"), scale).convertToFormat(QImage::Format_RGB32);
    const double fromArt = MeanDistance(stripShown, stripArt);
    printf("%s: strip %.2f from the art at this scale", GetParam().name, fromArt);
    if (scale == 1) {
        EXPECT_EQ(fromArt, 0.0) << "the 1x strip is not the 1x art, pixel for pixel";
    } else {
        const QImage enlarged = LoadBitmapItem(unitSet, QStringLiteral("tlo2"))
                                    .scaled(stripArt.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        const double fromEnlarged = MeanDistance(stripShown, enlarged);
        printf(", %.2f from the 1x strip enlarged", fromEnlarged);
        EXPECT_LT(fromArt, 1.0);
        EXPECT_GT(fromEnlarged, 3 * fromArt + 1.0);
    }
    printf("\n");
    // At twice the pixels, few 2 x 2 blocks of the banner, its title and
    // captions, the logo and the strip are flat: none of them is a 1x
    // picture doubled, which has every block flat.
    if (scale == 2) {
        const QRegion shown(QRect(QPoint(), kWindowSize));
        for (const QRect& part : {kBannerLeft, kCaptions, kLogo, kStrip}) {
            const double flat = testkit::FlatBlockShare(window, part, shown.subtracted(BannerHole()));
            printf("  flat 2x2 blocks in %d,%d %dx%d: %.1f%%\n", part.x(), part.y(), part.width(), part.height(), 100 * flat);
            EXPECT_LT(flat, 0.6) << part.x() << "," << part.y();
        }
    }

    // The hole shows what lies behind the window; around it, what the window
    // shows carries no key colour and no black.
    const QRegion hole = BannerHole();
    int behind = 0, holePixels = 0, keyed = 0, black = 0;
    const QRect around = Device(hole.boundingRect().adjusted(-4, -4, 4, 4), scale).intersected(window.rect());
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const QRgb p = window.pixel(x, y);
            const QPoint logical(int(std::floor((x + 0.5) / scale)), int(std::floor((y + 0.5) / scale)));
            keyed += NearKey(p);
            if (hole.contains(logical)) {
                ++holePixels;
                behind += SameColour(p, m_behind.pixel(m_corner + QPoint(x, y)));
            } else {
                black += Black(p);
            }
        }
    printf("  hole: %d of %d device pixels show what is behind; %d near-key, %d black around it\n", behind, holePixels,
           keyed, black);
    EXPECT_GT(holePixels, 0);
    EXPECT_GE(behind, holePixels * 95 / 100) << "the hole does not show what is behind the window";
    EXPECT_EQ(keyed, 0) << "key colour shown at the hole";
    EXPECT_EQ(black, 0) << "black shown around the hole";

    // The pointer over "Otwórz", at its scaled place, lights its caption.
    ASSERT_TRUE(m_desktop->MoveTo(OnScreen(kOpenButtonCentre)));
    const QRect openButton = Device(kOpenButtonRect, scale).translated(m_corner);
    const auto lit = [&](const QImage& s) {
        int count = 0;
        for (int y = openButton.top(); y <= openButton.bottom(); ++y)
            for (int x = openButton.left(); x <= openButton.right(); ++x) count += SameColour(s.pixel(x, y), kLitCaption);
        return count > 20;
    };
    EXPECT_TRUE(lit(m_desktop->ShotWhen(QStringLiteral("open-lit"), lit))) << "the caption did not light up";

    // At twice the pixels, "Pobierz" opens the gallery window, whose banner
    // (its title and logo painted into it) is drawn at the screen's pixels
    // too; its close button, at its scaled place, closes it.
    if (scale == 2 && !GetParam().wayland && ConfiguredSiteRootUrl().isEmpty()) {
        const QStringList windows = Desktop::WindowsOf(m_game->Process().processId());
        ASSERT_EQ(windows.size(), 1);
        GalleryOnScreen gallery(*m_desktop, m_game->Process().processId(), windows.front());
        ASSERT_TRUE(m_desktop->Click(OnScreen(kGetPictureButton)));
        const QString galleryWindow = gallery.WaitForWindow(kStartTimeoutMs);
        ASSERT_FALSE(galleryWindow.isEmpty()) << "no gallery window";
        const std::optional<QRect> place = Desktop::Geometry(galleryWindow);
        ASSERT_TRUE(place);
        ASSERT_EQ(place->size(), kGalleryWindowSize * 2);
        const QRect banner(place->topLeft(), kGalleryBanner.size() * 2);
        const QRect bannerArea(QPoint(), kGalleryBanner.size());
        const auto flatShare = [&](const QImage& s) {
            return testkit::FlatBlockShare(s.copy(banner).convertToFormat(QImage::Format_RGB32), bannerArea,
                                           QRegion(bannerArea));
        };
        const double flat = flatShare(m_desktop->ShotWhen(QStringLiteral("gallery"),
                                                          [&](const QImage& s) { return flatShare(s) < 0.6; }));
        printf("  flat 2x2 blocks of the gallery's banner: %.1f%%\n", 100 * flat);
        EXPECT_LT(flat, 0.6);
        ASSERT_TRUE(m_desktop->Click(place->topLeft() + Device(kGalleryCloseCentre, scale)));
        m_desktop->ShotWhen(QStringLiteral("gallery-closed"), [&](const QImage&) { return gallery.OtherWindows().isEmpty(); });
        EXPECT_TRUE(gallery.OtherWindows().isEmpty()) << "the gallery window did not close";
    }

    // "Trudność" opens the settings panel, drawn at the screen's pixels too;
    // "Powrót" closes it, and the close button ends the game.
    const QRect panel = Device(kSettingsPanel, scale).translated(m_corner);
    const auto panelShown = [&](const QImage& s) {
        return !SameColour(s.pixel(panel.center()), kEmptyBoard) && !SameColour(s.pixel(panel.topLeft() + QPoint(4, 4)), kEmptyBoard);
    };
    ASSERT_TRUE(m_desktop->Click(OnScreen(kSettingsButtonCentre)));
    const QImage withPanel = m_desktop->ShotWhen(QStringLiteral("settings"), panelShown);
    ASSERT_TRUE(panelShown(withPanel)) << "the settings panel did not open";
    if (scale == 2) {
        const QImage panelShot = withPanel.copy(panel).convertToFormat(QImage::Format_RGB32);
        const QRect panelArea(QPoint(), kSettingsPanel.size());
        const double flat = testkit::FlatBlockShare(panelShot, panelArea, QRegion(panelArea));
        printf("  flat 2x2 blocks of the settings panel: %.1f%%\n", 100 * flat);
        EXPECT_LT(flat, 0.7);
    }
    ASSERT_TRUE(m_desktop->Click(OnScreen(kBackButtonCentre)));
    EXPECT_FALSE(panelShown(m_desktop->ShotWhen(QStringLiteral("settings-closed"),
                                                 [&](const QImage& s) { return !panelShown(s); })))
        << "the settings panel did not close";
    ASSERT_TRUE(m_desktop->Click(OnScreen(kCloseButtonCentre)));
    ASSERT_TRUE(m_game->Ended(kStepTimeoutMs)) << "the game did not end";
    EXPECT_EQ(m_game->Process().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledSkin,
                         testing::Values(ScaledDesktop{"x11-1x-bare", 1, WindowManager::None, false},
                                         ScaledDesktop{"x11-1x-openbox", 1, WindowManager::Openbox, false},
                                         ScaledDesktop{"x11-1.5x-bare", 1.5, WindowManager::None, false},
                                         ScaledDesktop{"x11-1.5x-openbox", 1.5, WindowManager::Openbox, false},
                                         ScaledDesktop{"x11-2x-bare", 2, WindowManager::None, false},
                                         ScaledDesktop{"x11-2x-openbox", 2, WindowManager::Openbox, false},
                                         ScaledDesktop{"wayland-2x", 2, WindowManager::None, true}),
                         [](const testing::TestParamInfo<ScaledDesktop>& info) {
                             QString name = QLatin1String(info.param.name);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

}  // namespace
}  // namespace tilora::e2e
