// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A desktop panel for the tests: a dock window across the top or the bottom
// of the X screen that reserves its height (_NET_WM_STRUT_PARTIAL), so the
// window manager takes it out of the work area as it does a taskbar's.
// Usage: tilora-test-dock-panel top|bottom HEIGHT. It prints "ready" once
// the window manager manages the panel and stays until it is ended.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// The panel's colour: a dark grey no part of the game uses.
constexpr uint32_t kPanelColour = 0x303030;
// How long the window manager is given to take the panel in before it is asked again.
constexpr auto kAskAgainAfter = std::chrono::seconds(1);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "top" && std::string(argv[1]) != "bottom")) {
        std::fprintf(stderr, "usage: %s top|bottom HEIGHT\n", argv[0]);
        return 2;
    }
    const bool top = std::string(argv[1]) == "top";
    const int height = std::atoi(argv[2]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int width = screen->width_in_pixels;
    const int y = top ? 0 : screen->height_in_pixels - height;

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {kPanelColour, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, int16_t(y), uint16_t(width),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const xcb_atom_t dock = Atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each edge's stretch.
    std::vector<uint32_t> strut(12, 0);
    strut[top ? 2 : 3] = uint32_t(height);
    strut[top ? 9 : 11] = uint32_t(width - 1);
    const xcb_atom_t strutPartial = Atom(connection, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t strutWhole = Atom(connection, "_NET_WM_STRUT");
    const auto reserve = [&] {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, strutPartial, XCB_ATOM_CARDINAL, 32,
                            uint32_t(strut.size()), strut.data());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, strutWhole, XCB_ATOM_CARDINAL, 32, 4,
                            strut.data());
        xcb_flush(connection);
    };
    reserve();
    // WM_NORMAL_HINTS: its place and size are the program's own (USPosition,
    // USSize, PPosition, PSize), so the window manager keeps them.
    std::vector<uint32_t> hints(18, 0);
    hints[0] = 1 | 2 | 4 | 8;
    hints[1] = 0;
    hints[2] = uint32_t(y);
    hints[3] = uint32_t(width);
    hints[4] = uint32_t(height);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        uint32_t(hints.size()), hints.data());
    // Ready once the window manager has taken the panel in (it reparents it
    // into a frame of its own) and the reservation is said again, so that the
    // manager reads it on a window it manages. A manager still taking over
    // the screen can miss a window that appeared meanwhile (seen under load:
    // the panel left unmanaged and the work area whole), so a panel that is
    // not taken in soon is unmapped and mapped again, which asks anew.
    xcb_map_window(connection, window);
    xcb_flush(connection);
    bool managed = false;
    auto asked = std::chrono::steady_clock::now();
    while (!managed) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            managed = managed || (event->response_type & 0x7f) == XCB_REPARENT_NOTIFY;
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) return 1;
        if (managed) break;
        if (std::chrono::steady_clock::now() - asked > kAskAgainAfter) {
            xcb_unmap_window(connection, window);
            xcb_map_window(connection, window);
            xcb_flush(connection);
            asked = std::chrono::steady_clock::now();
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    reserve();
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) std::free(event);
    xcb_disconnect(connection);
    return 0;
}
