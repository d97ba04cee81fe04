// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/JointShapes.h"

#include <algorithm>
#include <cmath>

#include "common/TiloraError.h"

namespace tilora::art {
namespace {

// Proportions of the tab: the head is an ellipse whose half-depth is this
// share of the tab's depth (never more than its half-span, so short tabs get
// a round head); the neck is half as wide as the head.
constexpr double kHeadDepthShare = 0.42;
constexpr double kNeckHalfShare = 0.5;

constexpr TabGroup kTabGroups[] = {
    {'l', kSideJoint, 144, 18, 30, {60, 42, 74}},
    {'l', kBottomJoint, 188, 18, 30, {78, 102, 54}},
    {'s', kSideJoint, 82, 18, 15, {35, 26, 42}},
    {'s', kBottomJoint, 104, 18, 15, {44, 56, 32}},
    {'t', kSideJoint, 51, 10, 8, {22, 20, 23}},
    {'t', kBottomJoint, 62, 10, 8, {26, 33, 21}},
};

// Whether the point (u across the strip, v along the edge, in the strip's
// own pixels) lies on the tab of the given group and variant.
bool OnTab(const TabGroup& g, int variant, double u, double v) {
    const double reach = g.depth + 1.0;  // outer edge of the last covered pixel
    const double ry = g.span / 2.0;
    const double rx = std::min(ry, reach * kHeadDepthShare);
    const double cx = reach - rx;
    const double cy = g.starts[size_t(variant - 1)] + ry;
    const double dx = (u - cx) / rx;
    const double dy = (v - cy) / ry;
    if (dx * dx + dy * dy <= 1.0) return true;
    return u <= cx && std::abs(v - cy) <= ry * kNeckHalfShare;
}

}  // namespace

std::span<const TabGroup> TabGroups() { return kTabGroups; }

const TabGroup& FindTabGroup(char prefix, char kind) {
    for (const TabGroup& g : kTabGroups)
        if (g.prefix == prefix && g.kind == kind) return g;
    throw TiloraError(QStringLiteral("No joint shape %1%2").arg(QChar(prefix)).arg(QChar(kind)));
}

QString JointMaskName(char prefix, char kind, int variant, int side) {
    return QStringLiteral("%1%2%3%4.png").arg(QChar(prefix)).arg(QChar(kind)).arg(variant).arg(side);
}

QImage JointMaskImage(const TabGroup& g, int variant, int side, qreal scale, int samples) {
    const bool alongRows = g.kind == kSideJoint;
    const QSize strip = alongRows ? QSize(kJointStripWidth, g.stripLength) : QSize(g.stripLength, kJointStripWidth);
    const QSize size(qRound(strip.width() * scale), qRound(strip.height() * scale));
    QImage image(size, QImage::Format_ARGB32);
    const int all = samples * samples;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            int inside = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = (x + (sx + 0.5) / samples) / scale;
                    const double py = (y + (sy + 0.5) / samples) / scale;
                    const bool tab = alongRows ? OnTab(g, variant, px, py) : OnTab(g, variant, py, px);
                    inside += tab == (side == 1);
                }
            const int alpha = side == 1 ? (inside == all ? 255 : 0) : (inside * 255 + all / 2) / all;
            image.setPixel(x, y, alpha == 0 ? kFullyClear : qRgba(qRed(kMaskOpaque), qGreen(kMaskOpaque), qBlue(kMaskOpaque), alpha));
        }
    }
    return image;
}

}  // namespace tilora::art
