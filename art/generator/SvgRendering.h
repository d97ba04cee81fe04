// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Renders the artwork's SVG sources into pictures of exact pixel sizes.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace tilora::art {

// Renders the whole drawing, stretched to `size`, over `background`.
// Throws TiloraError when the file is missing or not a valid drawing.
QImage RenderSvg(const QString& file, QSize size, QColor background = Qt::transparent);

// Pixels of the element `elementId` of a drawing rendered at its own size:
// true where the element covers at least half of the pixel. The element must
// sit at the top level of the drawing, untransformed.
QImage RenderElementCoverage(const QString& file, QSize size, const QString& elementId);

// Draws the drawing, stretched to `size`, over `target` at `at`.
void OverlaySvg(QImage& target, const QString& file, QPoint at, QSize size);

}  // namespace tilora::art
