// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The game's windows on an X desktop, driven from outside with the mouse, on
// a bare X server (the program moves its windows itself) and under the
// openbox window manager (which moves them for the left button): where the
// main window starts, its banner moves it with every button and the move
// ends with that button's release, minimising and restoring, closing; and
// the gallery window over the demo gallery the game serves itself, moved by
// its banner, making a puzzle of a picture. Screenshots of every step are kept
// in the artifacts folder, one folder per desktop and test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>
#include <optional>

#include "tests/e2e/BannerClicks.h"
#include "tests/e2e/BlockPicture.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/GalleryOnScreen.h"
#include "tests/e2e/OpenDialog.h"
#include "tests/e2e/TransientParent.h"
#include "tests/e2e/WindowGeometry.h"
#include "tests/e2e/XSession.h"

#include "SiteAddresses.h"

namespace tilora::e2e {
namespace {

// Time limits, generous for a sanitizer build on a busy machine.
constexpr int kStartTimeoutMs = 90000;
// After a move has ended, the pointer goes on this far; the window must stay.
constexpr QPoint kPointerAfterMove{120, 90};

struct BannerDrag {
    int button;
    QPoint distance;
};
// Each drag keeps the window whole on the screen, starting from where the last one left it.
constexpr BannerDrag kMainBannerDrags[] = {{1, {40, 30}}, {3, {-70, 15}}, {2, {25, -20}}};
constexpr BannerDrag kGalleryBannerDrags[] = {{1, {30, 40}}, {3, {-50, 20}}, {2, {20, -10}}};

class DesktopWindow : public testing::TestWithParam<WindowManager> {
protected:
    void SetUp() override {
        const QString artifacts = QStringLiteral(DESKTOP_ARTIFACTS "/%1/%2")
                                      .arg(DesktopName(GetParam()),
                                           QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name())
                                               .section(QLatin1Char('/'), 0, 0));
        QDir(artifacts).removeRecursively();
        m_desktop.emplace(artifacts);
        m_session.emplace(GetParam(), QDir(artifacts).filePath(QStringLiteral("x.log")));
        ASSERT_TRUE(m_session->Ready()) << m_session->Error().toStdString();
        m_logs = artifacts;

        m_game.emplace(GameProcess::OnX());
        ASSERT_TRUE(m_game->Started());
        const QImage screen = m_desktop->ShotWhen(
            QStringLiteral("started"), [](const QImage& s) { return FindWindowByEmptyBoard(s).has_value(); },
            kStartTimeoutMs);
        const std::optional<QPoint> corner = FindWindowByEmptyBoard(screen);
        ASSERT_TRUE(corner) << "the window did not appear";
        m_corner = *corner;
        const QStringList windows = Desktop::WindowsOf(m_game->Process().processId());
        ASSERT_EQ(windows.size(), 1) << "the game shows more than its main window";
        m_mainWindow = windows.front();
    }

    void TearDown() override {
        m_game.reset();  // the game goes before its desktop
        m_session.reset();
    }

    std::optional<Desktop> m_desktop;
    std::optional<XSession> m_session;
    std::optional<GameProcess> m_game;
    QString m_logs;
    QPoint m_corner;
    QString m_mainWindow;
};

TEST_P(DesktopWindow, StartsAtItsPlaceMovesWithEveryButtonMinimisesAndCloses) {
    // The window stands at the top of the screen, in the middle.
    EXPECT_EQ(m_corner, WindowCornerOnX(m_desktop->Peek()));

    // The banner moves the window by the mouse's way with each button, and
    // the move ends with that button's release: the pointer goes on alone.
    QPoint corner = m_corner;
    for (const BannerDrag& drag : kMainBannerDrags) {
        SCOPED_TRACE(drag.button);
        const QPoint grip = corner + kBannerGrip;
        ASSERT_TRUE(m_desktop->Drag(grip, grip + drag.distance, drag.button));
        const QPoint moved = corner + drag.distance;
        const QString step = QStringLiteral("moved-button-%1").arg(drag.button);
        ASSERT_EQ(m_desktop->WindowCornerOnceAt(step, moved), moved) << "the window did not follow the drag";
        ASSERT_TRUE(m_desktop->MoveTo(grip + drag.distance + kPointerAfterMove));
        const std::optional<QPoint> after = FindWindowByEmptyBoard(m_desktop->Shot(step + QStringLiteral("-released")));
        ASSERT_EQ(after, moved) << "the window followed the pointer after the button was released";
        corner = moved;
    }

    // A window manager minimises the window and brings it back where it was;
    // a bare server has no one to minimise it.
    if (GetParam() == WindowManager::Openbox) {
        ASSERT_TRUE(m_desktop->Click(corner + kMinimiseButton));
        const QImage minimised =
            m_desktop->ShotWhen(QStringLiteral("minimised"), [](const QImage& s) { return !FindWindowByEmptyBoard(s); });
        EXPECT_FALSE(FindWindowByEmptyBoard(minimised)) << "the window is still shown";
        ASSERT_TRUE(Desktop::Activate(m_mainWindow));
        EXPECT_EQ(m_desktop->WindowCornerOnceAt(QStringLiteral("restored"), corner), corner) << "the window did not come back";
    }

    ASSERT_TRUE(m_desktop->Click(corner + kCloseButton));
    ASSERT_TRUE(m_game->Ended(kStepTimeoutMs)) << "the game did not end";
    EXPECT_EQ(m_game->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game->Process().exitCode(), 0);
}

TEST_P(DesktopWindow, GalleryWindowMovesWithEveryButtonAndMakesAPuzzleOfAPicture) {
    if (!ConfiguredSiteRootUrl().isEmpty()) GTEST_SKIP() << "built for a site of its own, not the built-in demo gallery";
    GalleryOnScreen gallery(*m_desktop, m_game->Process().processId(), m_mainWindow);

    // "Pobierz" opens the gallery window, which shows the demo gallery the game serves.
    ASSERT_TRUE(m_desktop->Click(m_corner + kGetPictureButton));
    // The first gallery window starts the embedded browser: as slow as a start.
    const QString window = gallery.WaitForWindow(kStartTimeoutMs);
    ASSERT_FALSE(window.isEmpty()) << "no gallery window (or more than one new window); the game "
                                   << (m_game->Process().state() == QProcess::Running ? "runs" : "has ended");
    EXPECT_EQ(TransientParent(window), m_mainWindow.toULongLong()) << "the gallery window does not stand over the game";
    std::optional<QRect> place = Desktop::Geometry(window);
    ASSERT_TRUE(place);
    ASSERT_EQ(place->size(), kGalleryWindowSize);
    ASSERT_TRUE(gallery.WaitForPage(*place)) << "the gallery page did not show";

    // Its banner moves it with each button, and the move ends with the release.
    for (const BannerDrag& drag : kGalleryBannerDrags) {
        SCOPED_TRACE(drag.button);
        const QPoint grip = place->topLeft() + kGalleryBannerGrip;
        const QPoint moved = place->topLeft() + drag.distance;
        ASSERT_TRUE(m_desktop->Drag(grip, grip + drag.distance, drag.button));
        ASSERT_TRUE(m_desktop->MoveTo(grip + drag.distance + kPointerAfterMove));
        m_desktop->Shot(QStringLiteral("gallery-moved-button-%1").arg(drag.button));
        place = Desktop::Geometry(window);
        ASSERT_TRUE(place);
        ASSERT_EQ(place->topLeft(), moved) << "the gallery window did not follow the drag alone";
    }

    // A click on the first picture makes a puzzle of it and closes the gallery.
    EXPECT_TRUE(gallery.PickFirstPicture(*place, m_corner))
        << "the gallery did not close with the picture cut into pieces on the board";
}

// A click whose press and release come in one call, as a touchpad's tap
// sends it, moves nothing, and the pointer goes on alone afterwards (a move
// handed to the window manager on the press would follow it); a real drag
// still moves the window by the whole way.
TEST_P(DesktopWindow, ClicksOnTheBannerMoveNothingAndADragStillMovesTheWindow) {
    ASSERT_EQ(CornerAfterBannerClicks(*m_desktop, m_corner, kPointerAfterMove), m_corner)
        << "a click moved the window or left it following the pointer";
    const QPoint grip = m_corner + kBannerGrip;
    const QPoint moved = m_corner + kMainBannerDrags[0].distance;
    ASSERT_TRUE(m_desktop->Drag(grip, grip + kMainBannerDrags[0].distance));
    EXPECT_EQ(m_desktop->WindowCornerOnceAt(QStringLiteral("dragged"), moved), moved) << "the drag did not move the window";
}

// The open dialog, the print dialog and the message boxes name the game's
// window as their owner, so that desktops centre them over it.
TEST_P(DesktopWindow, DialogsAndMessageBoxesStandOverTheGame) {
    const qint64 pid = m_game->Process().processId();
    const quint64 game = m_mainWindow.toULongLong();
    const QString broken = QDir(m_logs).filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("no picture here") > 0);
    file.close();
    const QString picture = QDir(m_logs).filePath(QStringLiteral("blocks.png"));
    ASSERT_TRUE(MakeBlockPicture().save(picture));
    // Each window the game opens, checked and answered by a key, until only the game's is left.
    const auto expectOverGame = [&](const QString& step, const QStringList& known, const QString& answer) {
        const QString window = NewWindowOf(pid, known);
        if (window.isEmpty()) return window;
        m_desktop->Shot(step);
        EXPECT_EQ(TransientParent(window), game) << step.toStdString() << " does not stand over the game";
        if (!answer.isEmpty()) {
            EXPECT_TRUE(Desktop::Focus(window));
            EXPECT_TRUE(m_desktop->Key(answer));
            m_desktop->ShotWhen(step + QStringLiteral("-answered"),
                                [&](const QImage&) { return Desktop::WindowsOf(pid) == QStringList{m_mainWindow}; });
        }
        return window;
    };

    // "Drukuj" with no puzzle yet: the box that says there is nothing to print.
    ASSERT_TRUE(m_desktop->Click(m_corner + kPrintButton));
    ASSERT_FALSE(expectOverGame(QStringLiteral("nothing-to-print"), {m_mainWindow}, QStringLiteral("Return")).isEmpty());

    // "Otwórz", and a file that is no picture: the dialog, then the error box.
    ASSERT_TRUE(m_desktop->Click(m_corner + kOpenButton));
    const QString dialog = expectOverGame(QStringLiteral("open-dialog"), {m_mainWindow}, {});
    ASSERT_FALSE(dialog.isEmpty()) << "the open dialog did not appear";
    ASSERT_TRUE(Desktop::Focus(dialog));
    ASSERT_TRUE(m_desktop->Type(broken) && m_desktop->Key(QStringLiteral("Return")));
    // A slow game is still taking the typed keys when the last one is sent, and
    // the dialog's completion list comes and goes meanwhile: the box is the
    // window that comes once the dialog has closed.
    ASSERT_TRUE(WindowGoneOf(pid, dialog, kTypedPathTimeoutMs)) << "the open dialog did not take the typed path";
    ASSERT_FALSE(expectOverGame(QStringLiteral("error-box"), {m_mainWindow}, QStringLiteral("Return")).isEmpty())
        << "no error box";

    // A puzzle, then "Drukuj": the print dialog.
    const QString opened = OpenThroughDialog(*m_desktop, pid, m_corner + kOpenButton, picture);
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
    m_desktop->ShotWhen(QStringLiteral("puzzle"), [&](const QImage& s) {
        return Desktop::WindowsOf(pid) == QStringList{m_mainWindow} && ShareNotEmpty(BoardOf(s)) > 0.3;
    });
    ASSERT_TRUE(m_desktop->Click(m_corner + kPrintButton));
    ASSERT_FALSE(expectOverGame(QStringLiteral("print-dialog"), {m_mainWindow}, QStringLiteral("Escape")).isEmpty())
        << "no print dialog";
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopWindow, testing::Values(WindowManager::None, WindowManager::Openbox),
                         [](const testing::TestParamInfo<WindowManager>& info) {
                             return DesktopName(info.param).toStdString();
                         });

}  // namespace
}  // namespace tilora::e2e
