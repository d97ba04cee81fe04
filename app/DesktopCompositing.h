// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Whether the desktop draws windows through a compositor, which shows a
// window's see-through pixels by their alpha channel: every Wayland desktop,
// and an X desktop whose compositing manager owns the screen's compositing
// selection (Xwayland's window manager, compiz, picom, xfwm4's compositor).
// A bare X server has none; there only a window's shape cuts its holes.

namespace tilora {

bool DesktopComposites();

// Whether the program's X server is Xwayland. Its window manager, the Wayland compositor's, tells X programs
// no work area, but places a window that names no place of its own inside the
// usable part of the screen, below its panels.
bool OnXwayland();

}  // namespace tilora
