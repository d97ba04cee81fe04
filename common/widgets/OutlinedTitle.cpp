// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/OutlinedTitle.h"

#include <QFontMetrics>
#include <QPainter>

namespace tilora {

// Draws the whole text once per outline corner, then once in its own colour, so the light copy
// lies over the dark ones.
void PaintOutlinedTitle(QPainter& painter, const OutlinedTitle& title) {
    painter.setFont(title.font);
    const int ascent = QFontMetrics(title.font).ascent();
    // drawText takes a baseline: corner y 10 with ascent 12 draws at y 22.
    const auto drawAt = [&](QPoint corner) { painter.drawText(corner.x(), corner.y() + ascent, title.text); };
    painter.setPen(title.outlineColour);
    for (const QPoint& corner : title.outlineCorners) drawAt(corner);
    painter.setPen(title.colour);
    drawAt(title.corner);
}

}  // namespace tilora
