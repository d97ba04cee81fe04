// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/DesktopCompositing.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <cstdlib>
#include <memory>

namespace tilora {
namespace {

// The X screen the program's display names: the number after the display's
// dot (":1.0"), the first screen when there is none.
int DisplayScreen() {
    const QString display = qEnvironmentVariable("DISPLAY").section(QLatin1Char(':'), -1);
    return display.section(QLatin1Char('.'), 1, 1).toInt();
}

// The selection "_NET_WM_CM_S<screen>" has an owner while a compositing
// manager runs on that screen: every compositing manager of X takes it.
bool CompositingManagerOwnsScreen(xcb_connection_t* connection) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DisplayScreen());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.constData()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr), &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

xcb_connection_t* XConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

// Xwayland names its screens' outputs XWAYLAND0, XWAYLAND1 and so on.
bool OnXwayland() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() == QLatin1String("xcb") && screen &&
           screen->name().startsWith(QLatin1String("XWAYLAND"));
}

bool DesktopComposites() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    xcb_connection_t* connection = XConnection();
    return connection && CompositingManagerOwnsScreen(connection);
}

}  // namespace tilora
