// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/BannerArt.h"

namespace tilora {

QRegion SeeThroughMask(QSize window, const QImage& banner, QPoint bannerPos, QColor key) {
    const QImage pixels = banner.convertToFormat(QImage::Format_RGB32);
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
            holes += QRect(bannerPos.x() + start, bannerPos.y() + y, x - start, 1);
        }
    }
    return QRegion(QRect(QPoint(0, 0), window)) - holes;
}

void ClearKeyPixels(QImage& banner, QColor key) {
    banner = banner.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb keyRgb = key.rgb();
    const int width = banner.width();  // read once: each read is a call into Qt
    for (int y = 0; y < banner.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(banner.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (row[x] == keyRgb) row[x] = 0;
    }
}

}  // namespace tilora
