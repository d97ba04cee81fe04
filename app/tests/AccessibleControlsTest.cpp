// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The main window's controls as assistive technology (a screen reader, the
// AT-SPI tools) sees them through Qt's accessibility interface: each named in
// Polish from the window's texts, with its role, and its press action doing
// what a click does.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

#include "app/tests/WindowFixture.h"
#include "common/tests/UrlRecorder.h"
#include "SiteAddresses.h"

namespace tilora {
namespace {

constexpr int kClickWaitMs = 10000;

QAccessibleActionInterface* Actions(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->actionInterface() : nullptr;
}

// A button's action is "press", a radio button's "toggle".
QString FirstAction(QWidget* control) {
    QAccessibleActionInterface* actions = Actions(control);
    return actions && !actions->actionNames().isEmpty() ? actions->actionNames().constFirst() : QString();
}

bool OffersPress(QWidget* control) {
    const QString action = FirstAction(control);
    return action == QAccessibleActionInterface::pressAction() || action == QAccessibleActionInterface::toggleAction();
}

// Presses as assistive technology does. The press returns before the click,
// which follows from the event loop: nothing has been done yet on return.
void PressAndWait(QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    ASSERT_NE(button, nullptr);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QSignalSpy toggles(button, &QAbstractButton::toggled);
    const QString action = FirstAction(control);
    Actions(control)->doAction(action);
    if (action == QAccessibleActionInterface::toggleAction()) return;  // a mark is ticked at once
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(clicks.wait(kClickWaitMs));
}

bool Checked(QWidget* control) { return QAccessible::queryAccessibleInterface(control)->state().checked; }

// Notes the class of each modal window that opens while it exists, and
// closes it.
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal) return;
            shown = QString::fromLatin1(modal->metaObject()->className());
            modal->reject();
        });
        m_poll.start(kPollMs);
    }
    QString shown;

private:
    static constexpr int kPollMs = 10;
    QTimer m_poll;
};

class AccessibleControls : public WindowTest {
protected:
    SettingsPanel* Panel() const { return Control<SettingsPanel>(QStringLiteral("settingsPanel")); }
    QWidget* PanelPart(const char* name) const { return Find(*Panel(), QLatin1String(name)); }
    void PressPanelPart(const char* name) { PressAndWait(PanelPart(name)); }
};

struct ControlCase {
    const char* objectName;
    bool onSettingsPanel;  // the settings panel is opened for it first
    QString name;
    QAccessible::Role role;
    std::function<void(QWidget*)> expectPressed;  // checks what the press did
};

// One table over every control the child or a parent can press, in an order
// in which each press leaves the window ready for the next.
TEST_F(AccessibleControls, EveryControlIsNamedInPolishAndPressedLikeAClick) {
    ModalCloser modals;
    testkit::UrlRecorder browser;
    // A build for a maker's site opens its home page; the demo build has none
    // before its gallery is served, and the logo then opens nothing.
    const QString home = HomePageUrl(ConfiguredSiteRootUrl());
    const QList<QUrl> homeOpened = home.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(home)};
    // The gallery window is the gallery tests' business: its button's click
    // is followed only as far as the signal that opens it.
    QWidget* gallery = Control(QStringLiteral("galleryButton"));
    gallery->disconnect(window.get());
    QSignalSpy galleryClicks(Control<QAbstractButton>(QStringLiteral("galleryButton")), &QAbstractButton::clicked);
    QWidget* preview = Control(QStringLiteral("enlargedPreviewBox"));

    const ControlCase cases[] = {
        {"openButton", false, QStringLiteral("Otwórz"), QAccessible::Button,
         [&](QWidget*) { EXPECT_EQ(modals.shown, QStringLiteral("tilora::PictureOpenDialog")); }},
        {"galleryButton", false, QStringLiteral("Pobierz"), QAccessible::Button,
         [&](QWidget*) { EXPECT_EQ(galleryClicks.count(), 1); }},
        {"printButton", false, QStringLiteral("Drukuj"), QAccessible::Button,
         [&](QWidget*) { EXPECT_FALSE(modals.shown.isEmpty()); }},  // the printer dialog, or the box saying there is none
        {"levelButton", false, QStringLiteral("Trudność"), QAccessible::Button,
         [&](QWidget*) { EXPECT_TRUE(Panel()->isVisible()); }},
        {"mediumMark", true, QStringLiteral("Średni (100 elementów)"), QAccessible::RadioButton,
         [&](QWidget* mark) {
             EXPECT_EQ(TickedSettings(*Panel()).level, 2);
             EXPECT_TRUE(Checked(mark));
             EXPECT_FALSE(Checked(PanelPart("easyMark")));
         }},
        {"easyMark", true, QStringLiteral("Łatwy (25 elementów)"), QAccessible::RadioButton,
         [&](QWidget* mark) {
             EXPECT_EQ(TickedSettings(*Panel()).level, 1);
             EXPECT_TRUE(Checked(mark));
         }},
        {"mediumMark", true, QStringLiteral("Średni (100 elementów)"), QAccessible::RadioButton,
         [&](QWidget* mark) {
             EXPECT_EQ(TickedSettings(*Panel()).level, 2);
             EXPECT_TRUE(Checked(mark));
             EXPECT_FALSE(Checked(PanelPart("easyMark")));
         }},
        {"hardMark", true, QStringLiteral("Trudny (400 elementów)"), QAccessible::RadioButton,
         [&](QWidget* mark) {
             EXPECT_EQ(TickedSettings(*Panel()).level, 3);
             EXPECT_TRUE(Checked(mark));
             EXPECT_FALSE(Checked(PanelPart("mediumMark")));
         }},
        {"turnNoMark", true, QStringLiteral("Obróć puzzle: NIE"), QAccessible::RadioButton,
         [&](QWidget* mark) {
             EXPECT_FALSE(TickedSettings(*Panel()).rotate);
             EXPECT_TRUE(Checked(mark));
         }},
        {"turnYesMark", true, QStringLiteral("Obróć puzzle: TAK"), QAccessible::RadioButton,
         [&](QWidget* mark) {
             EXPECT_TRUE(TickedSettings(*Panel()).rotate);
             EXPECT_TRUE(Checked(mark));
             EXPECT_FALSE(Checked(PanelPart("turnNoMark")));
         }},
        {"confirmButton", true, QStringLiteral("Zatwierdź"), QAccessible::Button,
         [&](QWidget*) {
             EXPECT_FALSE(Panel()->isVisible());
             EXPECT_EQ(Game().AppliedSettings(), (CutSettings{3, true}));
         }},
        {"backButton", true, QStringLiteral("Powrót"), QAccessible::Button,
         [&](QWidget*) {
             EXPECT_FALSE(Panel()->isVisible());
             EXPECT_EQ(Game().AppliedSettings(), (CutSettings{3, true}));  // the easy level ticked before is dropped
         }},
        {"thumbnail", false, QStringLiteral("Podgląd"), QAccessible::Button,
         [&](QWidget* thumbnail) {
             EXPECT_TRUE(preview->isVisible());  // no pointer to hover with: one press shows it, the next hides it
             PressAndWait(thumbnail);
             EXPECT_FALSE(preview->isVisible());
         }},
        {"logo", false, QStringLiteral("Strona internetowa"), QAccessible::Button,
         [&](QWidget*) { EXPECT_EQ(browser.opened, homeOpened); }},
        {"minimiseButton", false, QStringLiteral("Minimalizuj"), QAccessible::Button,
         [&](QWidget*) {
             EXPECT_TRUE(window->isMinimized());
             window->showNormal();
         }},
        {"closeButton", false, QStringLiteral("Zamknij"), QAccessible::Button,
         [&](QWidget*) { EXPECT_FALSE(window->isVisible()); }},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.objectName);
        if (c.onSettingsPanel && !(window->findChild<SettingsPanel*>() && Panel()->isVisible())) {
            QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton);
            if (std::string_view(c.objectName) == "backButton") PressPanelPart("easyMark");
        }
        QWidget* control = c.onSettingsPanel ? PanelPart(c.objectName) : Control(c.objectName);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->state().checkable, c.role == QAccessible::RadioButton);
        ASSERT_TRUE(OffersPress(control));
        modals.shown.clear();
        PressAndWait(control);
        c.expectPressed(control);
    }
}

// Pictures that only show (the banner, the strip, the previews) and controls
// that cannot be seen offer nothing to press.
TEST_F(AccessibleControls, OnlyVisibleControlsArePressed) {
    for (const char* name : {"banner", "sideStrip", "enlargedPreview"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(OffersPress(Control(QLatin1String(name))));
    }
    SettingsPanel* panel = window->EnsureSettingsPanel();
    QWidget* confirm = Find(*panel, QStringLiteral("confirmButton"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(OffersPress(confirm));
    QSignalSpy confirmed(panel, &SettingsPanel::settingsConfirmed);
    Actions(confirm)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(confirmed.count(), 0);
}

}  // namespace
}  // namespace tilora
