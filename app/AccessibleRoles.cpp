// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/AccessibleRoles.h"

#include <QAccessibleWidget>

#include "app/MainWindow.h"
#include "app/SettingsPanel.h"

namespace tilora {
namespace {

// Qt asks with the name of each class of the object in turn, most derived
// first: only the two classes' own objects are answered, every other object
// (the browser engine's among them) is left to Qt.
QAccessibleInterface* MakeAccessibleContainer(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(SettingsPanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(MakeAccessibleContainer), true);
}

}  // namespace tilora
