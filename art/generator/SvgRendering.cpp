// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/SvgRendering.h"

#include <QPainter>
#include <QSvgRenderer>

#include "common/TiloraError.h"

namespace tilora::art {
namespace {

// Turns SVG drawings into pixel pictures with Qt's SVG renderer and painter. A drawing is loaded
// and checked first, so a bad file throws before an image is made. Whole drawings are stretched to
// the asked size and may be laid over a target, while a single element becomes a one-bit mask.
constexpr int kHalfCoverage = 128;

void Load(QSvgRenderer& renderer, const QString& file) {
    if (!renderer.load(file) || !renderer.isValid())
        throw TiloraError(QStringLiteral("Could not read the drawing %1").arg(file));
}

}  // namespace

QImage RenderSvg(const QString& file, QSize size, QColor background) {
    QSvgRenderer renderer;
    Load(renderer, file);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage RenderElementCoverage(const QString& file, QSize size, const QString& elementId) {
    QSvgRenderer renderer;
    Load(renderer, file);
    if (!renderer.elementExists(elementId))
        throw TiloraError(QStringLiteral("The drawing %1 has no element %2").arg(file, elementId));
    QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter painter(&coverage);
    // The element's own bounds serve as the target rectangle, so one drawing unit becomes one
    // pixel: an element at 10,5 is painted at 10,5 and not stretched over the image.
    renderer.render(&painter, elementId, renderer.boundsOnElement(elementId));
    painter.end();

    QImage mask(size, QImage::Format_Mono);
    mask.fill(0);
    // Edge pixels are partly covered after antialiasing; alpha 128 of 255 sets the bit and 127
    // leaves it 0.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(coverage.pixel(x, y)) >= kHalfCoverage) mask.setPixel(x, y, 1);
    return mask;
}

void OverlaySvg(QImage& target, const QString& file, QPoint at, QSize size) {
    const QImage layer = RenderSvg(file, size);
    QPainter painter(&target);
    painter.drawImage(at, layer);
}

}  // namespace tilora::art
