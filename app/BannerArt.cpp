// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/BannerArt.h"

#include <QtMath>

#include <algorithm>

namespace tilora {

QRegion SeeThroughMask(QSize window, const QImage& banner, QPoint bannerPos, QColor key) {
    const QImage pixels = banner.convertToFormat(QImage::Format_RGB32);
    // rgb() gives alpha 255, as RGB32 pixels have, so whole 32-bit values compare.
    const QRgb keyRgb = key.rgb();
    const int width = pixels.width();  // read once: each read is a call into Qt
    QRegion holes;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width;) {
            if (row[x] != keyRgb) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] == keyRgb) ++x;
            // One rectangle for a run: with bannerPos (10, 0), key pixels 3 to 5 of row 2 add
            // QRect(13, 2, 3, 1).
            holes += QRect(bannerPos.x() + start, bannerPos.y() + y, x - start, 1);
        }
    }
    return QRegion(QRect(QPoint(0, 0), window)) - holes;
}

void ClearKeyPixels(QImage& banner, QColor key) {
    banner = banner.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only fully opaque key pixels match, as this value carries alpha 255.
    const QRgb keyRgb = key.rgb();
    const int width = banner.width();  // read once: each read is a call into Qt
    for (int y = 0; y < banner.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(banner.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (row[x] == keyRgb) row[x] = 0;
    }
}

namespace {

// The logical pixels that device pixel `at` of a picture at `ratio` covers, along one axis.
std::pair<int, int> CoveredLogical(int at, qreal ratio, int logicalLength) {
    const int first = int(qFloor(at / ratio));
    const int last = int(qCeil((at + 1) / ratio)) - 1;
    return {std::clamp(first, 0, logicalLength - 1), std::clamp(last, 0, logicalLength - 1)};
}

}  // namespace

void MendHoleEdges(QImage& scaled, const QImage& set, int setScale) {
    const qreal ratio = scaled.devicePixelRatio();
    const QSize logical = set.size() / setScale;
    // The set's pixel standing for a logical pixel, and whether it is a hole.
    const auto setPixel = [&](int x, int y) { return set.pixel(x * setScale, y * setScale); };
    for (int y = 0; y < scaled.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        const auto [top, bottom] = CoveredLogical(y, ratio, logical.height());
        for (int x = 0; x < scaled.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 255) continue;
            const auto [left, right] = CoveredLogical(x, ratio, logical.width());
            QRgb shown = 0;
            for (int ly = top; ly <= bottom && !shown; ++ly)
                for (int lx = left; lx <= right && !shown; ++lx)
                    if (qAlpha(setPixel(lx, ly)) != 0) shown = setPixel(lx, ly);
            if (!shown)
                row[x] = 0;  // wholly inside the holes
            else if (alpha == 0)
                row[x] = shown;  // scaling left it clear, yet the mask shows it
            else
                row[x] = qUnpremultiply(row[x]) | 0xFF000000u;  // its own colours, without the clear ones
        }
    }
}

}  // namespace tilora
