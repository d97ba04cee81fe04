// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The game on a Wayland desktop (Qt's wayland platform under Weston's
// desktop shell), driven from outside with the mouse: its hole is see-through
// and lets presses through, the banner moves the window with either button
// and a click on it moves nothing, and its own buttons minimise and close it;
// and the game as an X program on Weston's Xwayland, its hole see-through too.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

#include "tests/e2e/BannerClicks.h"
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
constexpr int kPollMs = 200;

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

        m_weston = std::make_unique<WestonSession>(xScreen.size(), QDir(artifacts).filePath(QStringLiteral("weston.log")),
                                                   XClientsOfDesktop());
        ASSERT_TRUE(m_weston->Ready()) << m_weston->Error().toStdString();
        m_wallpaper = WestonSession::WaitForDesktop(*m_desktop);
        ASSERT_FALSE(m_wallpaper.isNull()) << "the pointer could not be brought onto the desktop";

        m_game.emplace(GameEnvironment(), QStringLiteral(TILORA_EXECUTABLE), GameErrorLog(artifacts));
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

    // The game on Wayland itself (Qt's wayland platform).
    virtual XClients XClientsOfDesktop() const { return XClients::None; }
    virtual QProcessEnvironment GameEnvironment() const { return m_weston->ClientEnvironment(); }
    // Where the game's messages go: the test's own output.
    virtual QString GameErrorLog(const QString& /*artifacts*/) const { return {}; }

    // The hole shows the wallpaper that was there before the window, and
    // never the key colour (nor black); a point well inside it, where a
    // press goes through to the desktop.
    std::optional<QPoint> ExpectSeeThroughHole(const QImage& screen) const {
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
        return throughHole;
    }

    std::optional<Desktop> m_desktop;
    std::unique_ptr<WestonSession> m_weston;
    QImage m_wallpaper;
    std::optional<GameProcess> m_game;
    QPoint m_corner;
};

TEST_F(WaylandWindow, HoleShowsTheDesktopAndLetsPressesThroughAndTheBannerMovesTheWindow) {
    const QImage screen = m_desktop->Shot(QStringLiteral("hole"));
    const std::optional<QPoint> throughHole = ExpectSeeThroughHole(screen);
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

// A click whose press and release come in one call, as a touchpad's tap
// sends it, moves nothing, and the pointer goes on alone afterwards.
TEST_F(WaylandWindow, ClicksOnTheBannerMoveNothing) {
    // Along the banner: Weston draws the pointer, which must not hide the board's top row.
    constexpr QPoint kPointerAfterClick{-300, 40};
    EXPECT_EQ(CornerAfterBannerClicks(*m_desktop, m_corner, kPointerAfterClick), m_corner)
        << "a click moved the window or left it following the pointer";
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

// The game's dialogs and message boxes are children of its window (their
// xdg_toplevel names the game's as its parent), so that the compositor
// places them over it: read from the game's own account of what it asks the
// compositor for (libwayland's WAYLAND_DEBUG).
class WaylandDialogs : public WaylandWindow {
protected:
    QProcessEnvironment GameEnvironment() const override {
        QProcessEnvironment environment = WaylandWindow::GameEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        return environment;
    }
    QString GameErrorLog(const QString& artifacts) const override {
        m_protocolLog = QDir(artifacts).filePath(QStringLiteral("game-protocol.log"));
        return m_protocolLog;
    }

    // Waits until the game has made a toplevel of this title the child of
    // its main window's; true once it has.
    bool ChildWindowTitled(const QString& title) const {
        QElapsedTimer clock;
        clock.start();
        const QRegularExpression mainWindow(QStringLiteral(R"(xdg_toplevel@(\d+)\.set_title\("Tilora"\))"));
        do {
            QFile file(m_protocolLog);
            if (!file.open(QIODevice::ReadOnly)) return false;
            const QString log = QString::fromUtf8(file.readAll());
            const QRegularExpressionMatch main = mainWindow.match(log);
            const QRegularExpression children(QStringLiteral(R"(xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@%1\))")
                                                  .arg(main.captured(1)));
            for (auto child = children.globalMatch(log); main.hasMatch() && child.hasNext();) {
                const QString titled = QStringLiteral(R"(xdg_toplevel@%1.set_title("%2"))").arg(child.next().captured(1), title);
                if (log.contains(titled)) return true;
            }
            QThread::msleep(kPollMs);
        } while (clock.elapsed() < kStepTimeoutMs);
        return false;
    }

    mutable QString m_protocolLog;
};

TEST_F(WaylandDialogs, TheMessageBoxAndTheOpenDialogAreChildrenOfTheGamesWindow) {
    // "Drukuj" with no puzzle yet: the box that says there is nothing to print.
    ASSERT_TRUE(m_desktop->Click(m_corner + kPrintButton));
    EXPECT_TRUE(ChildWindowTitled(QStringLiteral("Tilora"))) << "the message box is not the game window's child";
    m_desktop->Shot(QStringLiteral("nothing-to-print"));
    ASSERT_TRUE(m_desktop->Key(QStringLiteral("Return")));

    ASSERT_TRUE(m_desktop->Click(m_corner + kOpenButton));
    EXPECT_TRUE(ChildWindowTitled(QStringLiteral("Otwórz"))) << "the open dialog is not the game window's child";
    m_desktop->Shot(QStringLiteral("open-dialog"));
}

// The game as an X program on Weston's Xwayland (Qt's X platform), which
// composites X windows as Wayland ones: the hole shows the desktop through
// the window's alpha channel, and the compositor places the window below its
// panel (drawn 32 pixels high at the top of the output).
class XwaylandWindow : public WaylandWindow {
protected:
    XClients XClientsOfDesktop() const override { return XClients::Xwayland; }
    QProcessEnvironment GameEnvironment() const override { return m_weston->XwaylandClientEnvironment(); }
};

TEST_F(XwaylandWindow, HoleShowsTheDesktopAndTheWindowStandsBelowThePanel) {
    const QImage screen = m_desktop->Shot(QStringLiteral("hole"));
    ExpectSeeThroughHole(screen);
    EXPECT_GE(m_corner.y(), 32) << "the window stands under the compositor's panel";
}

}  // namespace
}  // namespace tilora::e2e
