// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Where a part of a widget stands on the screen, for assistive technology:
// both its corners mapped to the screen, so that a widget shown scaled in a
// graphics view (the whole game on a small screen) is given the size the
// screen shows, not its own. Unscaled, that is the widget's own size.
#include <QRect>

class QWidget;

namespace tilora {

// `part` in the widget's own pixels.
QRect OnScreenRect(const QWidget& widget, const QRect& part);

// The whole widget while it is shown; an empty rectangle while hidden.
QRect OnScreenRect(const QWidget& widget);

}  // namespace tilora
