// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/AccessibleRoles.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>

#include "app/MainWindow.h"
#include "app/SettingsPanel.h"
#include "app/WholeOnScreen.h"
#include "board/OnScreenRect.h"
#include "common/widgets/SkinButton.h"

namespace tilora {
namespace {

// A widget of the main window, at the place and size the screen shows it:
// scaled with the window on a small screen (Qt's own interfaces give a
// widget's unscaled size there).
class ShownWidgetAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override { return OnScreenRect(*widget()); }
};

// A text beside a control that names it, as each level's text names its
// mark: assistive technology reads the text as the control's name, so the
// text itself is not shown to it a second time (a screen reader reads the
// texts of a panel out with it, before the control that has the focus). It
// is a hidden filler, not a text, as Qt reports it shown with its panel.
class NameOfSiblingAccessible : public ShownWidgetAccessible {
public:
    explicit NameOfSiblingAccessible(QLabel* label) : ShownWidgetAccessible(label, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : ShownWidgetAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = ShownWidgetAccessible::state();
        state.invisible = true;
        return state;
    }
};

// Any other text of the window, read as Qt reads a label: its accessible
// name, or the text it shows.
class TextAccessible : public ShownWidgetAccessible {
public:
    explicit TextAccessible(QLabel* label) : ShownWidgetAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString own = ShownWidgetAccessible::text(t);
        if (t == QAccessible::Name && own.isEmpty()) return static_cast<QLabel*>(widget())->text();
        return own;
    }
};

// A control of the skin, as Qt offers a button: pressed, or, when it is
// ticked, toggled (a radio button when its group keeps one tick), with Space.
class SkinButtonAccessible : public ShownWidgetAccessible {
public:
    explicit SkinButtonAccessible(SkinButton* button) : ShownWidgetAccessible(button) {}

    QAccessible::Role role() const override {
        if (!Button().isCheckable()) return QAccessible::Button;
        return Button().autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QAccessible::State state() const override {
        QAccessible::State state = ShownWidgetAccessible::state();
        state.checkable = Button().isCheckable();
        state.checked = Button().isChecked();
        state.pressed = Button().isDown();
        return state;
    }
    QString text(QAccessible::Text t) const override {
        const QString own = ShownWidgetAccessible::text(t);
        if (t == QAccessible::Name && own.isEmpty()) return QString(Button().text()).remove(QLatin1Char('&'));
        return own;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (Button().isEnabled()) names << (Button().isCheckable() ? toggleAction() : pressAction());
        return names + ShownWidgetAccessible::actionNames();
    }
    void doAction(const QString& action) override {
        if (!Button().isEnabled()) return;
        if (action == pressAction())
            Button().animateClick();
        else if (action == toggleAction())
            Button().toggle();
        else
            ShownWidgetAccessible::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QKeySequence(Qt::Key_Space).toString()};
        return ShownWidgetAccessible::keyBindingsForAction(action);
    }

private:
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// The game as assistive technology sees it: a window shown scaled inside a
// view (the whole game on a small screen) is one frame, the window with its
// controls; the view that shows it is not a second one.
class GameAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return int(Windows().size()); }
    QAccessibleInterface* child(int index) const override { return Windows().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return Windows().indexOf(const_cast<QAccessibleInterface*>(child));
    }
    QAccessibleInterface* focusChild() const override { return Shown(QAccessibleApplication::focusChild()); }

private:
    static QAccessibleInterface* Shown(QAccessibleInterface* window) {
        const auto* host = window ? qobject_cast<const ScaledWindowHost*>(window->object()) : nullptr;
        return host ? QAccessible::queryAccessibleInterface(&host->Window()) : window;
    }
    QList<QAccessibleInterface*> Windows() const {
        QList<QAccessibleInterface*> windows;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            QAccessibleInterface* window = Shown(QAccessibleApplication::child(i));
            if (window && !windows.contains(window)) windows << window;
        }
        return windows;
    }
};

bool NamesASibling(const QLabel& label) {
    const QWidget* parent = label.parentWidget();
    if (!parent || label.text().isEmpty()) return false;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && sibling != &label && sibling->accessibleName() == label.text()) return true;
    }
    return false;
}

template <typename Class> bool Is(const QString& className) {
    return className == QLatin1String(Class::staticMetaObject.className());
}

// Qt asks with the name of each class of the object in turn, most derived
// first. The main window and every widget in it are answered, so that each
// is given the size the screen shows: the window as a frame (Qt offers a
// plain widget as a filler, even a top-level one), the settings panel as a
// panel, whose texts that name its marks are read as the marks' names only,
// the skin's controls as Qt's buttons, and the rest in Qt's own roles. The
// board answers for itself; every object outside the window (the browser
// engine's among them) is left to Qt.
QAccessibleInterface* MakeAccessibleContainer(const QString& className, QObject* object) {
    if (object == QCoreApplication::instance()) return new GameAccessible;
    // The object is cast only when asked about under a name answered below:
    // the browser engine's own objects (its scene's items among them), built
    // without run-time type information, are left to Qt untouched.
    if (!Is<QWidget>(className) && !Is<QFrame>(className) && !Is<QLabel>(className) && !Is<SkinButton>(className) &&
        !Is<SettingsPanel>(className) && !Is<MainWindow>(className))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !qobject_cast<MainWindow*>(widget->window())) return nullptr;
    if (Is<MainWindow>(className)) return new ShownWidgetAccessible(widget, QAccessible::Window);
    if (Is<SettingsPanel>(className)) return new ShownWidgetAccessible(widget, QAccessible::Pane);
    if (Is<SkinButton>(className)) return new SkinButtonAccessible(static_cast<SkinButton*>(widget));
    if (Is<QLabel>(className)) {
        auto* label = static_cast<QLabel*>(widget);
        if (qobject_cast<SettingsPanel*>(label->parentWidget()) && NamesASibling(*label))
            return new NameOfSiblingAccessible(label);
        return new TextAccessible(label);
    }
    if (Is<QFrame>(className)) return new ShownWidgetAccessible(widget, QAccessible::Border);
    if (Is<QWidget>(className)) return new ShownWidgetAccessible(widget, QAccessible::Client);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(MakeAccessibleContainer), true);
}

}  // namespace tilora
