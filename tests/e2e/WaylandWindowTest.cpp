// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The game on a Wayland desktop (Qt's wayland platform under Weston's
// desktop shell), driven from outside with the mouse: its hole is see-through
// and lets presses through, the banner moves the window with either button,
// and its own buttons minimise and close it.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <functional>
#include <memory>
#include <optional>

#include "tests/e2e/Desktop.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/WestonSession.h"
#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

// Time limits, generous for a sanitizer build on a busy machine.
constexpr int kStartTimeoutMs = 90000;

// The banner drags: the first brings the window this far left of the
// screen's middle and lower, the second this far right of it and higher, so
// the window stays whole on the screen wherever the compositor put it.
constexpr int kOffMiddle = 30;
constexpr int kFirstDown = 40;
constexpr int kSecondUp = 30;
constexpr QPoint kHoleDrag{90, 40};
// Where the pointer enters the desktop: the output's corner, against which
// Weston's pointer is held, so that from there on it stands where X's does.
constexpr QPoint kPointerEntry{0, 0};

bool SameColour(QRgb a, QRgb b) { return (a & RGB_MASK) == (b & RGB_MASK); }

class WaylandWindow : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        const QString artifacts = QStringLiteral(WAYLAND_ARTIFACTS "/") +
                                  QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(artifacts).removeRecursively();
        m_desktop.emplace(artifacts);
        const QImage xScreen = m_desktop->Peek();
        ASSERT_FALSE(xScreen.isNull()) << "no screenshot of the X screen";

        m_weston = std::make_unique<WestonSession>(xScreen.size(), QDir(artifacts).filePath(QStringLiteral("weston.log")));
        ASSERT_TRUE(m_weston->Ready()) << m_weston->Error().toStdString();
        // Weston fades its desktop in from black: the wallpaper is complete once
        // two screenshots in a row agree below the panel (whose clock runs on).
        QImage previous;
        m_wallpaper = m_desktop->ShotWhen(QStringLiteral("desktop"), [&previous](const QImage& s) {
            const QImage lowerHalf = s.copy(0, s.height() / 2, s.width(), s.height() / 2);
            const bool settled = lowerHalf == previous && !SameColour(lowerHalf.pixel(0, 0), qRgb(0, 0, 0));
            previous = lowerHalf;
            return settled;
        });

        // Weston's X11 output takes the pointer's first motion as an entry only
        // and follows later motions by their steps, so its pointer would stay
        // off by the place of that entry. A step into the corner pushes it
        // against the output's edge, where both pointers meet; every press
        // then lands where X's pointer is.
        for (const QPoint place : {kPointerEntry + QPoint(1, 1), kPointerEntry}) ASSERT_TRUE(m_desktop->MoveTo(place));

        m_game.emplace(m_weston->ClientEnvironment());
        ASSERT_TRUE(m_game->Started());
        const QImage screen = m_desktop->ShotWhen(QStringLiteral("started"),
                                       [](const QImage& s) { return FindWindowByEmptyBoard(s).has_value(); },
                                       kStartTimeoutMs);
        const std::optional<QPoint> corner = FindWindowByEmptyBoard(screen);
        ASSERT_TRUE(corner) << "the window did not appear on the Wayland desktop";
        m_corner = *corner;
    }

    void TearDown() override {
        m_game.reset();  // the game goes before its desktop
        m_weston.reset();
    }

    std::optional<Desktop> m_desktop;
    std::unique_ptr<WestonSession> m_weston;
    QImage m_wallpaper;
    std::optional<GameProcess> m_game;
    QPoint m_corner;
};

TEST_F(WaylandWindow, HoleShowsTheDesktopAndLetsPressesThroughAndTheBannerMovesTheWindow) {
    // The hole shows the wallpaper that was there before the window, and never the key colour.
    const QImage screen = m_desktop->Shot(QStringLiteral("hole"));
    const QRect hole = kHoleArea.translated(m_corner);
    int seeThrough = 0;
    std::optional<QPoint> throughHole;
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x) {
            EXPECT_FALSE(SameColour(screen.pixel(x, y), kKeyColour)) << "key colour shown at " << x << "," << y;
            if (!SameColour(screen.pixel(x, y), m_wallpaper.pixel(x, y))) continue;
            ++seeThrough;
            // A press point well inside the hole: its neighbours show the wallpaper too.
            bool inside = true;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    inside = inside && SameColour(screen.pixel(x + dx, y + dy), m_wallpaper.pixel(x + dx, y + dy));
            if (inside && !throughHole) throughHole = QPoint(x, y);
        }
    EXPECT_GT(seeThrough, 100) << "the hole does not show the desktop behind the window";
    ASSERT_TRUE(throughHole) << "no press point inside the hole";

    // A drag that starts in the hole reaches the desktop, not the window.
    ASSERT_TRUE(m_desktop->Drag(*throughHole, *throughHole + kHoleDrag));
    EXPECT_EQ(m_desktop->WindowCornerOnceAt(QStringLiteral("hole-drag"), m_corner), m_corner);

    // The banner moves the window by exactly the mouse's way, with the left and the right button.
    const int middleLeft = (screen.width() - kWindowSize.width()) / 2;
    const QPoint moved(middleLeft - kOffMiddle, m_corner.y() + kFirstDown);
    ASSERT_TRUE(m_desktop->Drag(m_corner + kBannerGrip, moved + kBannerGrip, 1));
    ASSERT_EQ(m_desktop->WindowCornerOnceAt(QStringLiteral("moved-left-button"), moved), moved);
    const QPoint movedAgain(middleLeft + kOffMiddle, moved.y() - kSecondUp);
    ASSERT_TRUE(m_desktop->Drag(moved + kBannerGrip, movedAgain + kBannerGrip, 3));
    EXPECT_EQ(m_desktop->WindowCornerOnceAt(QStringLiteral("moved-right-button"), movedAgain), movedAgain);
}

TEST_F(WaylandWindow, MinimiseButtonHidesTheWindowAndTheGameGoesOn) {
    ASSERT_TRUE(m_desktop->Click(m_corner + kMinimiseButton));
    const QImage screen =
        m_desktop->ShotWhen(QStringLiteral("minimised"), [](const QImage& s) { return !FindWindowByEmptyBoard(s); });
    EXPECT_FALSE(FindWindowByEmptyBoard(screen)) << "the window is still shown";
    EXPECT_EQ(m_game->Process().state(), QProcess::Running);
}

TEST_F(WaylandWindow, CloseButtonEndsTheGame) {
    ASSERT_TRUE(m_desktop->Click(m_corner + kCloseButton));
    ASSERT_TRUE(m_game->Ended(kStepTimeoutMs)) << "the game did not end";
    EXPECT_EQ(m_game->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game->Process().exitCode(), 0);
}

}  // namespace
}  // namespace tilora::e2e
