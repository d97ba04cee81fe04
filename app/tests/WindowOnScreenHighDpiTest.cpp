// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The real window on an X server (Xvfb) scaled by 2 (run with
// QT_SCALE_FACTOR=2): twice as large in device pixels, each see-through
// pixel of the banner a 2 x 2 block of the screen behind it, and the banner
// moving the window by the mouse's way.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/MainWindow.h"
#include "app/tests/GameWindow.h"
#include "app/MainWindowLayout.h"
#include "app/tests/WindowOnScreen.h"
#include "art/ItemImages.h"
#include "store/Store.h"

namespace tilora {
namespace {

using xserver::XTools;

constexpr int kScale = 2;

TEST(WindowOnScreenHighDpi, IsTwiceAsLargeAndKeepsItsHoleAndBannerRules) {
    RequireXTools();
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
    ASSERT_TRUE(XTools::Run("xsetroot", {"-solid", kRootColour.name()}));

    GameWindow made;
    MainWindow& window = made.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The whole banner on the screen: the window centred on a half-size screen would start left of it.
    window.move(0, 0);
    const QRect placed(QPoint(0, 0), QSize(1018, 764) * kScale);
    EXPECT_EQ(ClientAreaOnceItIs(window, placed), placed);

    // Every device pixel of a see-through banner pixel shows the root window.
    const QPoint hole = PointInsideHole(LoadBitmapItem(made.artStore, "tlo"));
    ASSERT_GE(hole.x(), 0) << "the banner has no see-through pixel";
    for (int dy = 0; dy < kScale; ++dy)
        for (int dx = 0; dx < kScale; ++dx) EXPECT_EQ(ScreenPixel(hole * kScale + QPoint(dx, dy)), kRootColour);
    const QPoint grip(400, 20);
    EXPECT_NE(ScreenPixel(grip * kScale), kRootColour);

    // A press in the hole passes through; one on the banner reaches the program.
    PressCounter counter;
    qApp->installEventFilter(&counter);
    const QPoint holeOnScreen = hole * kScale;
    XTools::Click(holeOnScreen);
    EXPECT_EQ(counter.presses, 0);
    XTools::Click(grip * kScale, 3);
    EXPECT_TRUE(WaitForAPress(counter));
    qApp->removeEventFilter(&counter);

    // A banner drag moves the window by the mouse's way: device pixels on the
    // screen, half as many logical pixels in the program.
    const QRect before = ClientArea(window);
    const QPoint logicalBefore = window.pos();
    const QPoint distance(60, 40);
    const QPoint from = before.topLeft() + grip * kScale;
    XTools::Drag(from, from + distance);
    EXPECT_EQ(ClientAreaOnceItIs(window, before.translated(distance)), before.translated(distance));
    EXPECT_EQ(window.pos(), logicalBefore + distance / kScale);
}

}  // namespace
}  // namespace tilora
