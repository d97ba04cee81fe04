// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The joint masks that shape the tabs between neighbouring pieces, computed
// from the tab geometry: a rounded head on a narrower neck whose base lies on
// the strip's near edge. Side "1" is opaque on the tab, side "0" everywhere
// else; every pixel is either fully clear or opaque in the piece colour key.
#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace tilora::art {

// One group of three variants: a prefix ("l", "s", "t") and a kind ("b" for a
// vertical strip between horizontal neighbours, "d" for a horizontal one).
struct TabGroup {
    char prefix;
    char kind;
    int stripLength;            // the strip's extent along the joint edge
    int depth;                  // the tab covers 0 .. depth across the strip
    int span;                   // the tab's extent along the edge
    std::array<int, 3> starts;  // first row (or column) of the tab, per variant
};

// The six groups in stored order.
const std::vector<TabGroup>& TabGroups();

struct JointMask {
    QString name;  // e.g. "lb11.png"
    QImage image;  // Format_ARGB32
};

// The mask of one group, variant (1..3) and side (0 or 1). Throws TiloraError
// if the computed tab does not have the group's exact extents.
JointMask MakeJointMask(const TabGroup& group, int variant, int side);

// All 36 masks in stored order: prefix, kind, variant, side.
std::vector<JointMask> MakeAllJointMasks();

}  // namespace tilora::art
