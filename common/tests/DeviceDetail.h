// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Whether a picture of a window at twice the device pixels carries detail of
// its own, or is a picture of one device pixel a logical pixel enlarged: the
// share of its 2 x 2 blocks that are one flat colour (every one for an
// enlarged picture), and how close the blocks' averages come to the 1x
// picture (close for the same drawing, finer).
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <cmath>

namespace tilora::testkit {

// The widget drawn at a device pixel ratio over `background`, as a screen of
// that scale would show it (its skin drawn for that ratio).
inline QImage RenderedAt(QWidget& widget, qreal ratio, QColor background = Qt::black) {
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    widget.render(&image);
    return image;
}

// The share of the 2 x 2 device blocks of the logical area, among the
// logical pixels `shown` holds, that are one flat colour.
inline double FlatBlockShare(const QImage& twice, const QRect& area, const QRegion& shown) {
    int blocks = 0, flat = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!shown.contains(QPoint(x, y))) continue;
            const QRgb first = twice.pixel(2 * x, 2 * y);
            ++blocks;
            flat += twice.pixel(2 * x + 1, 2 * y) == first && twice.pixel(2 * x, 2 * y + 1) == first &&
                    twice.pixel(2 * x + 1, 2 * y + 1) == first;
        }
    return blocks ? double(flat) / blocks : 1.0;
}

// The mean difference per channel between each 2 x 2 block's average and the
// 1x pixel it stands for, over the same pixels.
inline double MeanDistanceFromUnit(const QImage& twice, const QImage& unit, const QRect& area, const QRegion& shown) {
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!shown.contains(QPoint(x, y))) continue;
            double red = 0, green = 0, blue = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = twice.pixel(2 * x + dx, 2 * y + dy);
                    red += qRed(p), green += qGreen(p), blue += qBlue(p);
                }
            const QRgb u = unit.pixel(x, y);
            sum += std::abs(red / 4 - qRed(u)) + std::abs(green / 4 - qGreen(u)) + std::abs(blue / 4 - qBlue(u));
            count += 3;
        }
    return count ? sum / count : 0;
}

}  // namespace tilora::testkit
