// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// How a skin's control shows that it has the keyboard focus: a dark band with
// a light band inside it, along the control's edges, so that one of the two
// stands out on whatever the control sits on. Each window names its ring in
// its <Window>Layout.h.
#include <QColor>
#include <QRect>

class QPainter;

namespace tilora {

struct FocusRing {
    QColor outer;  // the band along the edge
    QColor inner;  // the band just inside it
    int bandWidth = 0;  // of each band, in pixels
};

// Paints the ring along the inside of the area.
void PaintFocusRing(QPainter& painter, const QRect& area, const FocusRing& ring);

}  // namespace tilora
