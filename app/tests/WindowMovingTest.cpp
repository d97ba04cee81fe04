// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Moving the window by its banner, and its minimise and close buttons.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/tests/WindowFixture.h"
#include "common/widgets/DragBanner.h"

namespace tilora {
namespace {

using WindowMoving = WindowTest;

// The events go to the native window handle, not to the banner, so Qt finds the widget under the
// mouse as it does for real input.
TEST_F(WindowMoving, AnyButtonPressedOnTheBannerDragsTheWindow) {
    QWindow* handle = window->windowHandle();
    // Mouse events at screen places, given in the window's coordinates as it stands.
    const auto at = [&](QPoint global) {
        // Lets a move still under way reach the handle before its position is read. Once the
        // window has followed by (37, 55), the screen point grip + (-25, 40) is (338, 5) in the
        // window, not (375, 60).
        QCoreApplication::processEvents();
        return global - handle->position();
    };
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Read anew for each button, as the window stays where the last drag left it.
        const QPoint start = window->pos();
        const QPoint grip = handle->position() + QPoint(400, 20);
        QTest::mousePress(handle, button, {}, at(grip));
        QTest::mouseMove(handle, at(grip + QPoint(37, 55)));
        // The way counts from the press, not from the last motion: adding up both offsets would
        // end at (12, 95) instead of (-25, 40).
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
        // Each of the three buttons takes each part once.
        Qt::MouseButton moving, other;
    } cases[] = {{Qt::RightButton, Qt::LeftButton}, {Qt::MiddleButton, Qt::RightButton}, {Qt::LeftButton, Qt::MiddleButton}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moving << " with " << c.other);
        const QPoint start = window->pos();
        const QPoint grip = handle->position() + QPoint(400, 20);
        QTest::mousePress(handle, c.moving, {}, at(grip));
        QTest::mousePress(handle, c.other, {}, at(grip));
        QTest::mouseRelease(handle, c.other, {}, at(grip));
        // Comes after the other button's release, so the window would still be at start if that
        // release had ended the move.
        QTest::mouseMove(handle, at(grip + QPoint(20, 30)));
        EXPECT_EQ(window->pos(), start + QPoint(20, 30)) << "the move ended with the other button";
        QTest::mouseRelease(handle, c.moving, {}, at(grip + QPoint(20, 30)));
        QTest::mouseMove(handle, at(grip + QPoint(70, 50)));
        EXPECT_EQ(window->pos(), start + QPoint(20, 30)) << "the move went on after its button was released";
    }
}

// A click, a tap (press and release at one moment) or a press that wobbles
// less than the drag distance (10 pixels along both axes together) moves
// nothing, and leaves nothing following the pointer afterwards.
TEST_F(WindowMoving, AClickOrAWobbleShorterThanTheDragDistanceMovesNothing) {
    QWindow* handle = window->windowHandle();
    const struct {
        const char* press;
        QPoint wobble;
    } cases[] = {{"click", {0, 0}}, {"wobble of 9 across", {9, 0}}, {"wobble of 5 and 4", {5, -4}}};
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.press << " with " << button);
            const QPoint start = window->pos();
            const QPoint grip(400, 20);
            QTest::mousePress(handle, button, {}, grip);
            QTest::mouseMove(handle, grip + c.wobble);
            QTest::mouseRelease(handle, button, {}, grip + c.wobble);
            QCoreApplication::processEvents();
            EXPECT_EQ(window->pos(), start);
            QTest::mouseMove(handle, grip + QPoint(60, 45));
            QCoreApplication::processEvents();
            EXPECT_EQ(window->pos(), start) << "the window follows the pointer after the release";
        }
}

// The button's release can reach another window (a grab taken away, the
// compositor's own move): the next motion without the button ends the move,
// and the next press starts a move of its own.
TEST(DragBannerTest, AMoveWhoseReleaseWentAstrayEndsAtTheNextMotionOrPress) {
    const QPoint start(100, 100), grip(400, 120), way(15, 25);
    for (const bool pressAgain : {false, true}) {
        SCOPED_TRACE(pressAgain ? "press again" : "motion");
        QWidget window;
        window.move(start);
        // Declared after its parent, the banner is destroyed first and leaves the parent's
        // children, so the window does not delete an object on the stack.
        DragBanner banner(QRect(0, 0, 500, 100), &window);
        // Built by hand to leave out the release and set the held buttons freely. The local
        // position stays (0, 0) throughout; only the global one tells the way.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(grip), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&banner, &press);
        if (pressAgain) QApplication::sendEvent(&banner, &press);
        // A motion with no button held shows that the release was missed, and the window stays at
        // (100, 100). After a second press the button is held, and the window follows to (115,
        // 125).
        const Qt::MouseButtons held = pressAgain ? Qt::RightButton : Qt::NoButton;
        QMouseEvent motion(QEvent::MouseMove, QPointF(), QPointF(grip + way), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&banner, &motion);
        EXPECT_EQ(window.pos(), pressAgain ? start + way : start);
    }
}

TEST_F(WindowMoving, PressesOnControlsOverTheBannerOrOnTheStripDoNotMoveIt) {
    QWindow* handle = window->windowHandle();
    const QPoint start = window->pos();
    // Fixed window coordinates will do here, since the window must not move. The right button does
    // drag on the bare banner, so staying put is due to the place pressed.
    for (QPoint grip : {QPoint(130, 80), QPoint(600, 50), QPoint(700, 40), QPoint(20, 300)}) {
        QTest::mousePress(handle, Qt::RightButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(30, 30));
        QTest::mouseRelease(handle, Qt::RightButton, {}, grip + QPoint(30, 30));
        EXPECT_EQ(window->pos(), start) << grip.x() << "," << grip.y();
    }
}

TEST_F(WindowMoving, WindowButtonsMinimiseAndClose) {
    QTest::mouseClick(Control(QStringLiteral("minimiseButton")), Qt::LeftButton);
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    // Brings the window back before its close button is clicked.
    window->showNormal();
    QTest::mouseClick(Control(QStringLiteral("closeButton")), Qt::LeftButton);
    // Qt counts a minimised window as visible, so only the closing can make this hold.
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tilora
