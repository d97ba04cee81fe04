// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/GalleryAccessibility.h"

#include "gallery/GalleryConstants.h"
#include "gallery/GalleryWindow.h"

#include <QAccessibleWidget>
#include <QtGlobal>

namespace tilora {

namespace {

// Null for any other object makes Qt go on to its remaining factories, so only gallery windows
// change their role.
QAccessibleInterface* GalleryWindowAsWindow(const QString&, QObject* object) {
    auto* window = qobject_cast<GalleryWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

void PrepareGalleryAccessibility() {
    // The static's initialiser runs once per process, so every new gallery window may call this
    // without installing the factory again.
    static const bool prepared = [] {
        // A variable set to nothing counts as set and stays.
        if (!qEnvironmentVariableIsSet(gallery::kBrowserAccessibilityVariable))
            qputenv(gallery::kBrowserAccessibilityVariable, "1");
        QAccessible::installFactory(GalleryWindowAsWindow);
        return true;
    }();
    Q_UNUSED(prepared);
}

}  // namespace tilora
