// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/OnScreenRect.h"

#include <QWidget>

namespace tilora {

// Maps two corners to the screen and takes the size from their distance.
QRect OnScreenRect(const QWidget& widget, const QRect& part) {
    const QPoint topLeft = widget.mapToGlobal(part.topLeft());
    // QRect::bottomRight() lies one pixel inside the edge: left 5 and width 10 end at 15, not 14.
    const QPoint end = widget.mapToGlobal(part.topLeft() + QPoint(part.width(), part.height()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QRect OnScreenRect(const QWidget& widget) { return widget.isVisible() ? OnScreenRect(widget, widget.rect()) : QRect(); }

}  // namespace tilora
