// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/JointMaskItems.h"

#include <algorithm>

#include "common/TiloraError.h"

namespace tilora::art {
namespace {

// Checks that the opaque pixels of a side "1" mask span exactly the tab area.
void CheckExtents(const TabGroup& g, int variant, const QImage& image, const QString& name) {
    // u runs across the strip and v along the joint, so one set of checks serves both kinds of
    // strip.
    const bool alongRows = g.kind == kSideJoint;
    // These starting values lie outside every mask: one without an opaque pixel keeps maxU at -1
    // and fails the test below.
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
    // Variants count from 1, the array from 0.
    const int first = g.starts[size_t(variant - 1)];
    // Both ends are inclusive: depth 18 means u from 0 to 18, which is 19 pixels, while a span of
    // 30 from 60 ends at 89.
    if (minU != 0 || maxU != g.depth || minV != first || maxV != first + g.span - 1)
        throw TiloraError(QStringLiteral("Joint mask %1 has the wrong tab extents").arg(name));
}

}  // namespace

JointMaskItem MakeJointMaskItem(const TabGroup& g, int variant, int side) {
    const QImage image = JointMaskImage(g, variant, side);
    const QString name = JointMaskName(g.prefix, g.kind, variant, side);
    if (side == 1) CheckExtents(g, variant, image, name);
    return {name, image};
}

// The nesting fixes the order of the items, with side changing fastest; MainWindowArtItems stores
// them in this same order.
std::vector<JointMaskItem> MakeAllJointMaskItems() {
    std::vector<JointMaskItem> masks;
    for (const TabGroup& g : TabGroups())
        for (int variant = kFirstJointVariant; variant <= kLastJointVariant; ++variant)
            for (int side = 0; side <= 1; ++side) masks.push_back(MakeJointMaskItem(g, variant, side));
    return masks;
}

}  // namespace tilora::art
