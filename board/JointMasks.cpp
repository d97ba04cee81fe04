// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/JointMasks.h"

#include "art/ItemImages.h"

#include <algorithm>
#include <tuple>


namespace tilora {

JointMask MakeJointMask(const QImage& png) {
    const QImage argb = png.convertToFormat(QImage::Format_ARGB32);
    JointMask mask{argb.size(), {}, {}};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = row[x];
            const auto [alpha, blue, green, red] = std::tuple{uchar(qAlpha(p)), uchar(qBlue(p)), uchar(qGreen(p)), uchar(qRed(p))};
            if (alpha == 0) continue;
            if (alpha < 255) {
                mask.blends.push_back({x, y, alpha, blue, green, red});
                continue;
            }
            auto& runs = mask.runs;
            const bool extends = !runs.empty() && runs.back().y == y && runs.back().x + runs.back().length == x &&
                                 runs.back().blue == blue && runs.back().green == green && runs.back().red == red;
            if (extends)
                ++runs.back().length;
            else
                runs.push_back({x, y, 1, blue, green, red});
        }
    }
    return mask;
}

void DrawJointMask(const JointMask& mask, QImage& bitmap, QPoint at) {
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    const int width = bitmap.width();
    const int height = bitmap.height();
    for (const auto& run : mask.runs) {
        const int y = at.y() + run.y;
        if (y < 0 || y >= height) continue;
        const int first = std::max(at.x() + run.x, 0);
        const int end = std::min(at.x() + run.x + run.length, width);
        uchar* row = bits + y * stride;  // blue, green, red
        const uchar blue = run.blue;
        const uchar green = run.green;
        const uchar red = run.red;
        for (int x = first; x < end; ++x) {
            row[3 * x] = blue;
            row[3 * x + 1] = green;
            row[3 * x + 2] = red;
        }
    }
    for (const auto& p : mask.blends) {
        const int x = at.x() + p.x;
        const int y = at.y() + p.y;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        uchar* target = bits + y * stride + x * 3;  // blue, green, red
        const uchar colour[3] = {p.blue, p.green, p.red};
        for (int k = 0; k < 3; ++k) target[k] = uchar((colour[k] * p.alpha + target[k] * (255 - p.alpha) + 255) >> 8);
    }
}

QString JointMaskName(char prefix, char kind, int variant, int side) {
    return QStringLiteral("%1%2%3%4.png").arg(QChar(prefix)).arg(QChar(kind)).arg(variant).arg(side);
}

const JointMask& JointMaskCache::Get(const QString& name) {
    auto found = m_masks.find(name);
    if (found == m_masks.end()) found = m_masks.emplace(name, MakeJointMask(LoadPngItem(m_store, name))).first;
    return found->second;
}

}  // namespace tilora
