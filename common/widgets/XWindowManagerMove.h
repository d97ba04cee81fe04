// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The window manager's move of a window on X, begun from an earlier pointer
// place than the present one. A window manager's move keeps the window where
// it stands against the pointer from the place the move names; Qt names the
// pointer's latest place, so a move begun once the pointer has gone some way
// from its press would leave the window that way behind the pointer.
#include <QPoint>

class QWindow;

namespace tilora {

// Asks the window manager to move the window with the left button as if the
// move had begun with the press at `pressPoint` (the screen, in the X
// server's pixels). False when the program is not on X or no window manager
// moves windows for their programs (_NET_WM_MOVERESIZE).
bool StartXWindowManagerMove(const QWindow& window, QPoint pressPoint);

}  // namespace tilora
