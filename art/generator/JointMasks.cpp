// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/JointMasks.h"

#include <algorithm>
#include <cmath>

#include "art/generator/ArtConstants.h"
#include "common/TiloraError.h"

namespace tilora::art {
namespace {

constexpr int kStripWidth = 20;  // every joint strip is 20 pixels across

// Proportions of the tab: the head is an ellipse whose half-depth is this
// share of the tab's depth (never more than its half-span, so short tabs get
// a round head); the neck is half as wide as the head.
constexpr double kHeadDepthShare = 0.42;
constexpr double kNeckHalfShare = 0.5;

// Whether the pixel centre (u across the strip, v along the edge) lies on the
// tab of the given group and variant.
bool OnTab(const TabGroup& g, int variant, double u, double v) {
    const double reach = g.depth + 1.0;  // outer edge of the last covered pixel
    const double ry = g.span / 2.0;
    const double rx = std::min(ry, reach * kHeadDepthShare);
    const double cx = reach - rx;
    const double cy = g.starts[variant - 1] + ry;
    const double dx = (u - cx) / rx;
    const double dy = (v - cy) / ry;
    if (dx * dx + dy * dy <= 1.0) return true;
    return u <= cx && std::abs(v - cy) <= ry * kNeckHalfShare;
}

QString MaskName(const TabGroup& g, int variant, int side) {
    return QStringLiteral("%1%2%3%4.png").arg(QChar(g.prefix)).arg(QChar(g.kind)).arg(variant).arg(side);
}

// Checks that the opaque pixels of a side "1" mask span exactly the tab area.
void CheckExtents(const TabGroup& g, int variant, const QImage& image, const QString& name) {
    const bool alongRows = g.kind == 'b';
    int minU = 1 << 30, maxU = -1, minV = 1 << 30, maxV = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kMaskOpaque) continue;
            const int u = alongRows ? x : y;
            const int v = alongRows ? y : x;
            minU = std::min(minU, u), maxU = std::max(maxU, u);
            minV = std::min(minV, v), maxV = std::max(maxV, v);
        }
    }
    const int first = g.starts[variant - 1];
    if (minU != 0 || maxU != g.depth || minV != first || maxV != first + g.span - 1)
        throw TiloraError(QStringLiteral("Joint mask %1 has the wrong tab extents").arg(name));
}

}  // namespace

const std::vector<TabGroup>& TabGroups() {
    static const std::vector<TabGroup> groups = {
        {'l', 'b', 144, 18, 30, {60, 42, 74}},
        {'l', 'd', 188, 18, 30, {78, 102, 54}},
        {'s', 'b', 82, 18, 15, {35, 26, 42}},
        {'s', 'd', 104, 18, 15, {44, 56, 32}},
        {'t', 'b', 51, 10, 8, {22, 20, 23}},
        {'t', 'd', 62, 10, 8, {26, 33, 21}},
    };
    return groups;
}

JointMask MakeJointMask(const TabGroup& g, int variant, int side) {
    const bool alongRows = g.kind == 'b';
    const QSize size = alongRows ? QSize(kStripWidth, g.stripLength) : QSize(g.stripLength, kStripWidth);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double u = (alongRows ? x : y) + 0.5;
            const double v = (alongRows ? y : x) + 0.5;
            const bool tab = OnTab(g, variant, u, v);
            image.setPixel(x, y, tab == (side == 1) ? kMaskOpaque : kFullyClear);
        }
    }
    const QString name = MaskName(g, variant, side);
    if (side == 1) CheckExtents(g, variant, image, name);
    return {name, image};
}

std::vector<JointMask> MakeAllJointMasks() {
    std::vector<JointMask> masks;
    for (const TabGroup& g : TabGroups())
        for (int variant = 1; variant <= 3; ++variant)
            for (int side = 0; side <= 1; ++side) masks.push_back(MakeJointMask(g, variant, side));
    return masks;
}

}  // namespace tilora::art
