// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "app/MainWindow.h"
#include "app/SettingsPanel.h"

namespace tilora {
namespace {

// A text beside a control that names it, as each level's text names its
// mark: assistive technology reads the text as the control's name, so the
// text itself is not shown to it a second time (a screen reader reads the
// texts of a panel out with it, before the control that has the focus). It
// is a hidden filler, not a text, as Qt reports it shown with its panel.
class NameOfSiblingAccessible : public QAccessibleWidget {
public:
    explicit NameOfSiblingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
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

// Qt asks with the name of each class of the object in turn, most derived
// first: only the main window, the settings panel and the panel's texts are
// answered, every other object (the browser engine's among them) is left to Qt.
QAccessibleInterface* MakeAccessibleContainer(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(SettingsPanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className == QLatin1String(QLabel::staticMetaObject.className())) {
        auto* label = static_cast<QLabel*>(object);
        if (qobject_cast<SettingsPanel*>(label->parentWidget()) && NamesASibling(*label))
            return new NameOfSiblingAccessible(label);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(MakeAccessibleContainer), true);
}

}  // namespace tilora
