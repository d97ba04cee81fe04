// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The window of the screen that shows a widget: its own window, or, for a
// window shown scaled inside a graphics view (the whole game on a small
// screen), the view's window. Moving, minimising and closing act on it, and
// dialogs stand over it.

class QWidget;

namespace tilora {

QWidget* OnScreenWindow(QWidget* widget);

}  // namespace tilora
