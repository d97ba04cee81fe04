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

}  // namespace tilora
