// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A window's title as its banner shows it: light letters over dark copies
// of themselves, each shifted a pixel along a diagonal, so the title reads
// on any part of the banner picture.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <span>

class QPainter;

namespace tilora {

struct OutlinedTitle {
    QString text;
    QFont font;
    QColor outlineColour;
    std::span<const QPoint> outlineCorners;  // the dark copies' top-left corners, drawn in this order
    QColor colour;
    QPoint corner;  // the light copy's top-left corner, drawn last
};

// Paints the title; each copy's first line of letters hangs from its corner.
void PaintOutlinedTitle(QPainter& painter, const OutlinedTitle& title);

}  // namespace tilora
