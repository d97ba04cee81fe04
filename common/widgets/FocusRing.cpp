// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/FocusRing.h"

#include <QPainter>
#include <QRegion>

namespace tilora {
namespace {

// A band of the given width along the inside of the rectangle.
void PaintBand(QPainter& painter, const QRect& outside, int width, const QColor& colour) {
    const QRegion band = QRegion(outside).subtracted(QRegion(outside.adjusted(width, width, -width, -width)));
    for (const QRect& part : band) painter.fillRect(part, colour);
}

}  // namespace

void PaintFocusRing(QPainter& painter, const QRect& area, const FocusRing& ring) {
    PaintBand(painter, area, ring.bandWidth, ring.outer);
    const int w = ring.bandWidth;
    PaintBand(painter, area.adjusted(w, w, -w, -w), w, ring.inner);
}

}  // namespace tilora
