// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The main window played from the keyboard: Tab's order, Enter and Space
// pressing the focused control, the settings panel's radio groups, Escape,
// the focus ring, and how assistive technology sees the window's parts.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>

#include "app/tests/WindowFixture.h"

namespace tilora {
namespace {

const QColor kRingOuter(20, 20, 20);
const QColor kRingInner(255, 238, 23);

class KeyboardControls : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The board takes the focus as its own keys need; the board's keys are its own tests' business.
        BoardWidget()->setFocusPolicy(Qt::StrongFocus);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key typed on the window's keyboard: it goes to the control that has the focus.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    QString Focused() const {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }
    // Tabs until the named control has the focus; fails after a round without it.
    void TabTo(const char* name) {
        for (int i = 0; i < kControls && Focused() != QLatin1String(name); ++i) Type(Qt::Key_Tab);
        ASSERT_EQ(Focused(), QLatin1String(name));
    }
    SettingsPanel* Panel() const { return window->findChild<SettingsPanel*>(QStringLiteral("settingsPanel")); }

    static constexpr int kControls = 9;
};

const char* const kTabOrder[] = {"galleryButton", "openButton",     "printButton", "levelButton", "thumbnail",
                                 "logo",          "minimiseButton", "closeButton", "board"};

TEST_F(KeyboardControls, TabGoesAlongTheBannerToTheBoardAndShiftTabBack) {
    EXPECT_EQ(QApplication::focusWidget(), window.get()) << "no control has the focus before the keyboard moves it";
    for (int round = 0; round < 2; ++round)
        for (const char* name : kTabOrder) {
            Type(Qt::Key_Tab);
            EXPECT_EQ(Focused(), QLatin1String(name));
        }
    for (int i = int(std::size(kTabOrder)) - 2; i >= 0; --i) {
        Type(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), QLatin1String(kTabOrder[i]));
    }
}

TEST_F(KeyboardControls, TheFocusedControlShowsARingThatGoesWithTheFocus) {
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
TEST_F(KeyboardControls, TheRingComesBackWithTheWindowAfterAnotherHadTheKeyboard) {
    auto* open = Control<SkinButton>(QStringLiteral("openButton"));
    const QImage plain = open->grab().toImage();
    TabTo("openButton");
    const QImage ringed = open->grab().toImage();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(open->ShowsFocusRing());
    EXPECT_EQ(open->grab().toImage(), plain) << "no ring while another window has the keyboard";
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(Focused(), QStringLiteral("openButton"));
    EXPECT_TRUE(open->ShowsFocusRing());
    EXPECT_EQ(open->grab().toImage(), ringed);
}

// The mouse gives no control the focus: a mouse player's window looks as it always did.
TEST_F(KeyboardControls, ClicksLeaveTheWindowWithoutFocusAndItsPicturesUnchanged) {
    const QImage start = window->grab().toImage();
    QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton);
    ASSERT_TRUE(Panel()->isVisible());
    for (QAbstractButton* control : Panel()->findChildren<QAbstractButton*>())
        EXPECT_FALSE(static_cast<SkinButton*>(control)->ShowsFocusRing()) << control->objectName().toStdString();
    QTest::mouseClick(Find(*Panel(), QStringLiteral("hardMark")), Qt::LeftButton);
    EXPECT_FALSE(BoardWidget()->hasFocus()) << "a click on the panel gives the board beneath no focus";
    QTest::mouseClick(Find(*Panel(), QStringLiteral("easyMark")), Qt::LeftButton);
    QTest::mouseClick(Find(*Panel(), QStringLiteral("backButton")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), window.get()) << Focused().toStdString();
    EXPECT_EQ(window->grab().toImage(), start);
}

TEST_F(KeyboardControls, EnterOpensTheSettingsArrowsAndSpaceChooseAndEnterConfirms) {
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

TEST_F(KeyboardControls, TabStaysOnTheOpenPanelWhateverHadTheFocus) {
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
    EXPECT_TRUE(Panel()->isAncestorOf(QApplication::focusWidget())) << Focused().toStdString();
}

TEST_F(KeyboardControls, EscapeGoesBackFromThePanelAsPowrotDoes) {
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

TEST_F(KeyboardControls, EnterAndSpaceShowAndHideTheEnlargedPreviewAndEscapeHidesIt) {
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

TEST_F(KeyboardControls, EnterOnZamknijClosesTheWindow) {
    TabTo("closeButton");
    Type(Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

using AccessibleWindow = KeyboardControls;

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
