// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The main window played from the keyboard: Tab's order, Enter and Space
// pressing the focused control, the settings panel's radio groups, Escape,
// the focus ring, and how assistive technology sees the window's parts.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGraphicsScene>
#include <QSignalSpy>

#include <functional>
#include <string>

#include "app/tests/WindowFixture.h"

namespace tilora {
namespace {

const QColor kRingOuter(20, 20, 20);
const QColor kRingInner(255, 238, 23);

// The window played from its own keyboard, as the screen shows it.
class KeyboardWindow : public WindowTest {
protected:
    void SetUp() override {}
    void ShowAt(double scale) {
        MakeWindow(scale);
        // The board takes the focus as its own keys need; the board's keys are its own tests' business.
        BoardWidget()->setFocusPolicy(Qt::StrongFocus);
        ShownWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ShownWindow()));
    }

    // A key typed on the window's keyboard: it goes to the control that has the focus.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(ShownWindow()->windowHandle(), key, modifiers);
    }
    // The widget the keys go to. The view that shows the window shrunk
    // holds the application's focus and hands the keys on to the window's
    // own focus widget while the window is the scene's focus item.
    QWidget* FocusWidget() const {
        QWidget* focused = QApplication::focusWidget();
        if (!host || focused != host.get()) return focused;
        return host->scene()->focusItem() ? window->focusWidget() : nullptr;
    }
    QString Focused() const { return FocusWidget() ? FocusWidget()->objectName() : QString(); }
    // Tabs until the named control has the focus; fails after a round without it.
    void TabTo(const char* name) {
        for (int i = 0; i < kControls && Focused() != QLatin1String(name); ++i) Type(Qt::Key_Tab);
        ASSERT_EQ(Focused(), QLatin1String(name));
    }
    // A left click in the middle of a control, where the screen shows it.
    void Click(QWidget* control) {
        if (!host) return QTest::mouseClick(control, Qt::LeftButton);
        const QPoint middle = control->mapTo(window.get(), control->rect().center());
        QTest::mouseClick(host->viewport(), Qt::LeftButton, {}, host->mapFromScene(middle));
    }
    // Another window, as the open dialog is, takes the keyboard and gives it back.
    void AnotherWindowHasTheKeyboard(const std::function<void()>& whileAway = {}) {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        if (whileAway) whileAway();
        other.close();
        ShownWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ShownWindow()));
    }
    SettingsPanel* Panel() const { return window->findChild<SettingsPanel*>(QStringLiteral("settingsPanel")); }

    static constexpr int kControls = 9;
};

// The same keys at the window's own size and shrunk whole, as on a 1024 x 600 screen.
class KeyboardControls : public KeyboardWindow, public testing::WithParamInterface<double> {
protected:
    void SetUp() override { ShowAt(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Window, KeyboardControls, testing::Values(1.0, 0.785),
                         [](const testing::TestParamInfo<double>& info) {
                             return std::string(info.param < 1 ? "Shrunk" : "FullSize");
                         });

const char* const kTabOrder[] = {"galleryButton", "openButton",     "printButton", "levelButton", "thumbnail",
                                 "logo",          "minimiseButton", "closeButton", "board"};

TEST_P(KeyboardControls, TabGoesAlongTheBannerToTheBoardAndShiftTabBack) {
    EXPECT_EQ(FocusWidget(), window.get()) << "no control has the focus before the keyboard moves it";
    for (int round = 0; round < 2; ++round)
        for (const char* name : kTabOrder) {
            Type(Qt::Key_Tab);
            EXPECT_EQ(Focused(), QLatin1String(name));
        }
    for (int i = int(std::size(kTabOrder)) - 2; i >= 0; --i) {
        Type(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), QLatin1String(kTabOrder[i]));
    }
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), QStringLiteral("board")) << "Shift+Tab goes round too";
}

TEST_P(KeyboardControls, TheFocusedControlShowsARingThatGoesWithTheFocus) {
    auto* open = Control<SkinButton>(QStringLiteral("openButton"));
    const QImage plain = open->grab().toImage();
    TabTo("openButton");
    EXPECT_TRUE(open->ShowsFocusRing());
    const QImage ringed = open->grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(101, 31)}) {
        EXPECT_EQ(ringed.pixelColor(corner), kRingOuter);
        EXPECT_EQ(ringed.pixelColor(corner + (corner.x() ? QPoint(-2, -2) : QPoint(2, 2))), kRingInner);
    }
    EXPECT_EQ(ringed.copy(4, 4, 94, 24), plain.copy(4, 4, 94, 24)) << "the face inside the ring is untouched";
    Type(Qt::Key_Tab);
    EXPECT_EQ(open->grab().toImage(), plain);
}

// A dialog, or any other window, takes the keyboard and gives it back: the
// ring goes with the window and comes back with it.
TEST_P(KeyboardControls, TheRingComesBackWithTheWindowAfterAnotherHadTheKeyboard) {
    auto* open = Control<SkinButton>(QStringLiteral("openButton"));
    const QImage plain = open->grab().toImage();
    TabTo("openButton");
    const QImage ringed = open->grab().toImage();
    AnotherWindowHasTheKeyboard([&] {
        EXPECT_FALSE(open->ShowsFocusRing());
        EXPECT_EQ(open->grab().toImage(), plain) << "no ring while another window has the keyboard";
    });
    EXPECT_EQ(Focused(), QStringLiteral("openButton"));
    EXPECT_TRUE(open->ShowsFocusRing());
    EXPECT_EQ(open->grab().toImage(), ringed);
}

// The mouse gives no control the focus: a mouse player's window looks as it always did.
TEST_P(KeyboardControls, ClicksLeaveTheWindowWithoutFocusAndItsPicturesUnchanged) {
    const QImage start = window->grab().toImage();
    Click(Control(QStringLiteral("levelButton")));
    ASSERT_TRUE(Panel()->isVisible());
    for (QAbstractButton* control : Panel()->findChildren<QAbstractButton*>())
        EXPECT_FALSE(static_cast<SkinButton*>(control)->ShowsFocusRing()) << control->objectName().toStdString();
    Click(Find(*Panel(), QStringLiteral("hardMark")));
    EXPECT_FALSE(BoardWidget()->hasFocus()) << "a click on the panel gives the board beneath no focus";
    Click(Find(*Panel(), QStringLiteral("easyMark")));
    Click(Find(*Panel(), QStringLiteral("backButton")));
    EXPECT_EQ(FocusWidget(), window.get()) << Focused().toStdString();
    EXPECT_EQ(window->grab().toImage(), start);
}

TEST_P(KeyboardControls, EnterOpensTheSettingsArrowsAndSpaceChooseAndEnterConfirms) {
    QSignalSpy confirmed(window->EnsureSettingsPanel(), &SettingsPanel::settingsConfirmed);
    TabTo("levelButton");
    Type(Qt::Key_Return);
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Focused(), QStringLiteral("easyMark")) << "the focus starts on the ticked level";
    auto* easy = Find<SkinButton>(*Panel(), QStringLiteral("easyMark"));
    EXPECT_TRUE(easy->ShowsFocusRing());
    EXPECT_EQ(easy->grab().toImage().pixelColor(0, 0), kRingOuter) << "the panel's controls have the window's ring";

    Type(Qt::Key_Down);
    Type(Qt::Key_Down);
    EXPECT_EQ(Focused(), QStringLiteral("hardMark"));
    Type(Qt::Key_Down);  // the group ends with the last level; the key reaches nothing beneath
    EXPECT_EQ(Focused(), QStringLiteral("hardMark"));
    Type(Qt::Key_Up);
    Type(Qt::Key_Space);
    EXPECT_EQ(TickedSettings(*Panel()).level, 2);
    EXPECT_TRUE(Find<QAbstractButton>(*Panel(), QStringLiteral("mediumMark"))->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>(*Panel(), QStringLiteral("easyMark"))->isChecked());

    // The turning marks are a group of their own, side by side; Tab enters it at "NIE", ticked.
    Type(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("turnNoMark"));
    Type(Qt::Key_Left);
    EXPECT_EQ(Focused(), QStringLiteral("turnYesMark"));
    Type(Qt::Key_Space);
    EXPECT_TRUE(TickedSettings(*Panel()).rotate);
    EXPECT_EQ(TickedSettings(*Panel()).level, 2) << "the level group is untouched";

    Type(Qt::Key_Return);
    EXPECT_FALSE(Panel()->isVisible());
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).value<CutSettings>(), (CutSettings{2, true}));
    EXPECT_EQ(Focused(), QStringLiteral("levelButton")) << "the focus comes back where it was";
}

TEST_P(KeyboardControls, TabStaysOnTheOpenPanelWhateverHadTheFocus) {
    TabTo("levelButton");
    Type(Qt::Key_Space);
    ASSERT_TRUE(Panel()->isVisible());
    // Each radio group is entered at its ticked mark.
    const QStringList panelOrder = {"easyMark", "turnNoMark", "backButton", "confirmButton"};
    for (int i = 1; i <= 2 * panelOrder.size(); ++i) {
        Type(Qt::Key_Tab);
        EXPECT_EQ(Focused(), panelOrder[i % panelOrder.size()]);
    }
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), QStringLiteral("confirmButton"));
    // A click on the board under the panel takes the focus there; Tab brings it back to the panel.
    BoardWidget()->setFocus(Qt::MouseFocusReason);
    Type(Qt::Key_Tab);
    EXPECT_TRUE(Panel()->isAncestorOf(FocusWidget())) << Focused().toStdString();
}

TEST_P(KeyboardControls, EscapeGoesBackFromThePanelAsPowrotDoes) {
    QSignalSpy confirmed(window->EnsureSettingsPanel(), &SettingsPanel::settingsConfirmed);
    TabTo("levelButton");
    Type(Qt::Key_Enter);
    Type(Qt::Key_Down);
    Type(Qt::Key_Space);
    Type(Qt::Key_Escape);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_EQ(Game().AppliedSettings().level, 1);
    EXPECT_EQ(Focused(), QStringLiteral("levelButton"));

    // With the focus on the board beneath, Escape still closes the panel.
    Type(Qt::Key_Return);
    BoardWidget()->setFocus(Qt::MouseFocusReason);
    Type(Qt::Key_Escape);
    EXPECT_FALSE(Panel()->isVisible());

    // Enter on "Powrót" goes back too.
    TabTo("levelButton");
    Type(Qt::Key_Return);
    TabTo("backButton");
    Type(Qt::Key_Return);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(confirmed.count(), 0);
}

// Opened by a click and closed by Escape, the panel leaves the focus where
// it found it, and Tab goes on from there; also once another window has had
// the keyboard meanwhile.
TEST_P(KeyboardControls, TabGoesOnAfterEscapeClosedThePanelAClickOpened) {
    Click(Control(QStringLiteral("levelButton")));
    ASSERT_TRUE(Panel()->isVisible());
    Type(Qt::Key_Escape);
    ASSERT_FALSE(Panel()->isVisible());
    EXPECT_EQ(FocusWidget(), window.get()) << Focused().toStdString();
    Type(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("galleryButton"));

    Click(Control(QStringLiteral("levelButton")));
    ASSERT_TRUE(Panel()->isVisible());
    Type(Qt::Key_Escape);
    AnotherWindowHasTheKeyboard();
    Type(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("openButton"));
}

TEST_P(KeyboardControls, EnterAndSpaceShowAndHideTheEnlargedPreviewAndEscapeHidesIt) {
    QWidget* preview = Control(QStringLiteral("enlargedPreviewBox"));
    TabTo("thumbnail");
    Type(Qt::Key_Space);
    EXPECT_TRUE(preview->isVisible());
    Type(Qt::Key_Return);
    EXPECT_FALSE(preview->isVisible());
    Type(Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter
    EXPECT_TRUE(preview->isVisible());
    Type(Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible());
    // The pointer's hover still shows it; a click on the thumbnail changes nothing.
    Enter(Thumbnail());
    QTest::mouseClick(Thumbnail(), Qt::LeftButton);
    EXPECT_TRUE(preview->isVisible());
    Leave(Thumbnail());
    EXPECT_FALSE(preview->isVisible());
}

TEST_P(KeyboardControls, EnterOnZamknijClosesTheWindow) {
    TabTo("closeButton");
    Type(Qt::Key_Return);
    EXPECT_FALSE(ShownWindow()->isVisible());
}

class AccessibleWindow : public KeyboardWindow {
protected:
    void SetUp() override { ShowAt(1); }
};

TEST_F(AccessibleWindow, TheWindowIsAFrameNamedTiloraAlsoMinimised) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Tilora"));
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Tilora"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Control(QStringLiteral("enlargedPreviewBox")))->text(QAccessible::Name),
              QStringLiteral("Podgląd"));
}

TEST_F(AccessibleWindow, ThePanelIsNamedAndListsItsChoicesInReadingOrderWithTheirTicks) {
    TabTo("levelButton");
    Type(Qt::Key_Return);
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::Pane);
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Ustawienia poziomu trudności"));
    QStringList choices;
    QList<bool> checked;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        if (child->role() != QAccessible::RadioButton) continue;
        choices << child->text(QAccessible::Name);
        checked << child->state().checked;
    }
    EXPECT_EQ(choices, (QStringList{"Łatwy (25 elementów)", "Średni (100 elementów)", "Trudny (400 elementów)",
                                    "Obróć puzzle: TAK", "Obróć puzzle: NIE"}));
    EXPECT_EQ(checked, (QList<bool>{true, false, false, false, true}));
}

TEST_F(AccessibleWindow, EveryVisibleControlThatIsPressedHasAName) {
    window->EnsureSettingsPanel();
    QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton);
    int seen = 0;
    for (QAbstractButton* control : window->findChildren<QAbstractButton*>()) {
        if (!control->isVisible()) continue;
        ++seen;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    }
    EXPECT_EQ(seen, 8 + 7);
}

}  // namespace
}  // namespace tilora
