// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The real window on an X server with no window manager (Xvfb): where it
// appears, its see-through hole, and moving it by the banner with the mouse.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/MainWindow.h"
#include "app/tests/GameWindow.h"
#include "store/Store.h"
#include "app/tests/WindowOnScreen.h"
#include "art/ItemImages.h"

namespace tilora {
namespace {

using xserver::XTools;

TEST(WindowOnScreen, AppearsAtItsPlaceWithAHoleAndMovesWithTheBanner) {
    RequireXTools();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 1280);
    ASSERT_TRUE(XTools::Run("xsetroot", {"-solid", kRootColour.name()}));

    GameWindow made;
    MainWindow& window = made.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(ClientAreaOnceItIs(window, QRect(131, 2, 1018, 764)), QRect(131, 2, 1018, 764));

    // A pixel in the banner's hole shows the root window, and a press there reaches it.
    const QPoint hole = PointInsideHole(LoadBitmapItem(made.artStore, "tlo"));
    ASSERT_GE(hole.x(), 0) << "the banner has no see-through pixel";
    const QPoint holeOnScreen = QPoint(131, 2) + hole;
    EXPECT_EQ(ScreenPixel(holeOnScreen), kRootColour);
    EXPECT_NE(ScreenPixel(QPoint(131, 2) + QPoint(400, 20)), kRootColour);

    PressCounter counter;
    qApp->installEventFilter(&counter);
    XTools::Click(holeOnScreen);
    EXPECT_EQ(counter.presses, 0);
    XTools::Click({531, 22}, 3);  // the banner itself does get presses
    EXPECT_TRUE(WaitForAPress(counter));
    qApp->removeEventFilter(&counter);

    // Left and right drags on the banner move the window by the mouse's distance.
    const struct {
        int button;
        QPoint distance;
    } drags[] = {{1, {40, 30}}, {3, {-70, 15}}};
    for (const auto& drag : drags) {
        const QRect before = ClientArea(window);
        const QPoint grip = before.topLeft() + QPoint(400, 20);
        XTools::Drag(grip, grip + drag.distance, drag.button);
        const QRect moved = before.translated(drag.distance);
        EXPECT_EQ(ClientAreaOnceItIs(window, moved), moved) << "button " << drag.button;
    }
}

}  // namespace
}  // namespace tilora
