// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/JointMasks.h"

#include <algorithm>
#include <new>

namespace tilora {

// Sorts a mask's pixels once into opaque runs and partly opaque single pixels, so that a cut
// visits only pixels it changes. MakeJointMask scans each row from left to right, which lets a run
// grow at its end. CutJointMask then clears runs as spans and scales blends one by one, shifting
// both by the given place.
JointMask MakeJointMask(const QImage& mask) {
    const QImage argb = mask.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull() && !mask.isNull()) throw std::bad_alloc();  // Qt gives a null picture when memory runs out
    JointMask cut{argb.size(), {}, {}};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 0) continue;
            if (alpha < 255) {
                cut.blends.push_back({x, y, uchar(alpha)});
                continue;
            }
            auto& runs = cut.runs;
            // Opaque pixels at x 3, 4 and 5 become one run {3, y, 3}; a gap, a blended pixel or a
            // new row starts another.
            if (!runs.empty() && runs.back().y == y && runs.back().x + runs.back().length == x)
                ++runs.back().length;
            else
                runs.push_back({x, y, 1});
        }
    }
    return cut;
}

void CutJointMask(const JointMask& mask, QImage& picture, QPoint at) {
    const int width = picture.width();
    const int height = picture.height();
    for (const auto& run : mask.runs) {
        const int y = at.y() + run.y;
        if (y < 0 || y >= height) continue;
        const int first = std::max(at.x() + run.x, 0);
        const int end = std::min(at.x() + run.x + run.length, width);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // A run wholly beyond the left or right edge leaves first >= end, which std::fill must not
        // get.
        if (first < end) std::fill(row + first, row + end, QRgb(0));
    }
    for (const auto& p : mask.blends) {
        const int x = at.x() + p.x;
        const int y = at.y() + p.y;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        QRgb& pixel = reinterpret_cast<QRgb*>(picture.scanLine(y))[x];
        const int kept = 255 - p.alpha;
        // Adding 127 rounds to nearest: component 200 under alpha 55 becomes 40127 / 255 = 157.
        // Scaling alpha alike keeps the pixel premultiplied.
        const auto share = [kept](int component) { return (component * kept + 127) / 255; };
        pixel = qRgba(share(qRed(pixel)), share(qGreen(pixel)), share(qBlue(pixel)), share(qAlpha(pixel)));
    }
}

}  // namespace tilora
