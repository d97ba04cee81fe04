// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/XWindowManagerMove.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tilora {
namespace {

// Asks an X window manager to move a window with the pointer. It finds the connection and root
// window, checks that the manager lists the move, releases the pointer and sends the request to
// the root. Before that point a failure returns false with nothing sent. xcb replies are allocated
// with malloc and owned by the caller, so this pointer frees them.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The values X window managers take for a move with the left button
// asked for by an ordinary program.
constexpr uint32_t kMoveDirection = 8;  // _NET_WM_MOVERESIZE_MOVE
constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kNormalSource = 1;

// Waits for the server's answer. The 0 asks it to create an unknown name, so getting an atom does
// not show that the window manager supports it; a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager lists the move among what it supports.
bool WindowManagerMoves(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t moveResize) {
    // The length is counted in 4-byte units, so this asks for the whole list while its size in
    // bytes still fits 32 bits.
    const ReplyPtr<xcb_get_property_reply_t> supported(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                                                0, UINT32_MAX / 4),
                               nullptr),
        &std::free);
    // A property that is not set comes back with format 0, which also counts as unsupported.
    if (!supported || supported->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The value's length is in bytes: 40 bytes hold 10 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == moveResize) return true;
    return false;
}

}  // namespace

bool StartXWindowManagerMove(const QWindow& window, QPoint pressPoint) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // On another platform, such as Wayland, the interface is null and the function returns false.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    const auto id = xcb_window_t(window.winId());
    // Fetched for the root window it names, where the supported list is read and the request goes.
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
    if (!geometry || moveResize == XCB_ATOM_NONE || !WindowManagerMoves(connection, geometry->root, moveResize))
        return false;

    xcb_client_message_event_t message;
    // Leaves no stray stack bytes in the fields not set below, as the whole struct is sent.
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = moveResize;
    // The protocol reads these two as root window coordinates, so pressPoint must be given in
    // them.
    message.data.data32[0] = uint32_t(pressPoint.x());
    message.data.data32[1] = uint32_t(pressPoint.y());
    message.data.data32[2] = kMoveDirection;
    message.data.data32[3] = kLeftButton;
    message.data.data32[4] = kNormalSource;
    // The window manager takes the pointer only once this program has let it go.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // Window managers listen on the root with these masks; an event sent to the window itself
    // would not reach them.
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, so without this the move could wait for some later flush.
    xcb_flush(connection);
    // Means the request was sent, not that the window manager has begun the move.
    return true;
}

}  // namespace tilora
