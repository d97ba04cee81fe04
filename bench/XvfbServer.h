// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// An X server of the benchmarks' own: started by the benchmark itself, so
// that no window manager runs and the root is black (-br), which makes a
// window's first painted pixels easy to see. The benchmark watches windows
// appear and disappear and reads the screen's pixels; it moves and clicks
// the mouse with the X tools (tests/xserver/XTools.h), as a user does.
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRgb>

#include "tests/xserver/XvfbProcess.h"

namespace tilora::bench {

inline constexpr int kMaxWaitMs = 10000;  // give up on a program that never shows or settles

struct StartTimes {
    double wallMs, cpuMs;
};

class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Ready() const { return m_connection && !xcb_connection_has_error(m_connection); }
    // This process's environment, whose DISPLAY names the server, with Qt's X platform.
    QProcessEnvironment Environment() const;

    // Wall milliseconds from starting program until a window of it is mapped
    // and its centre pixel painted (-1 when that does not happen in time), and
    // the CPU milliseconds the program used in all (it idles once shown).
    StartTimes TimeToVisibleWindow(const QString& program);

    // The next window mapped on the root, or XCB_NONE when none is within
    // kMaxWaitMs of clock's start.
    xcb_window_t WaitForMappedWindow(const QElapsedTimer& clock);
    // Whether the window is unmapped within kMaxWaitMs of clock's start.
    bool WaitForUnmapped(xcb_window_t window, const QElapsedTimer& clock);
    QRect Geometry(xcb_window_t window);
    // Whether the pixel at the window's centre leaves black within kMaxWaitMs.
    bool WaitForPaintedCentre(xcb_window_t window, const QElapsedTimer& clock);
    // Whether at least `share` (0 to 1) of the screen's pixels in area take
    // colour within kMaxWaitMs of clock's start.
    bool WaitForColourShare(const QRect& area, QRgb colour, double share, const QElapsedTimer& clock);
    // Drops the events of what has happened so far, after a round trip.
    void DrainEvents();

private:
    double ColourShare(const QRect& area, QRgb colour);

    xserver::XvfbProcess m_server;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

}  // namespace tilora::bench
