// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The shapes of the joints between neighbouring pieces, for the generator
// that stores their masks and for the board that cuts with them: the tab
// geometry (a rounded head on a narrower neck whose base lies on the strip's
// near edge), the masks' names and the masks drawn at any scale. Side 1 is
// opaque on the tab, side 0 everywhere else; opaque pixels are in the piece
// colour key and cut the piece away.
#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <span>

namespace tilora::art {

// The kinds of joint, as their masks' names spell them.
inline constexpr char kSideJoint = 'b';    // a vertical strip between horizontal neighbours
inline constexpr char kBottomJoint = 'd';  // a horizontal strip between vertical neighbours
inline constexpr int kFirstJointVariant = 1;
inline constexpr int kLastJointVariant = 3;
// Every joint strip is this many pixels across.
inline constexpr int kJointStripWidth = 20;

// Opaque pixels of the joint masks, the piece colour key.
inline constexpr QRgb kMaskOpaque = 0xFFFFFEFD;  // RGB(255,254,253)
inline constexpr QRgb kFullyClear = 0x00000000;

// One group of three variants: a level's prefix ("l", "s", "t") and a kind.
struct TabGroup {
    char prefix;
    char kind;
    int stripLength;            // the strip's extent along the joint edge
    int depth;                  // the tab covers 0 .. depth across the strip
    int span;                   // the tab's extent along the edge
    std::array<int, 3> starts;  // first row (or column) of the tab, per variant
};

// The six groups in stored order.
std::span<const TabGroup> TabGroups();
// The group of that prefix and kind; throws TiloraError when there is none.
const TabGroup& FindTabGroup(char prefix, char kind);

// The name of a joint mask in the artwork store: prefix, kind, variant
// (1..3), side (1 on the later piece, 0 on the earlier one), ".png".
QString JointMaskName(char prefix, char kind, int variant, int side);

// The mask of one group, variant and side, Format_ARGB32, drawn at `scale`
// (its size is the strip's, scaled and rounded). Each pixel is sampled at
// samples x samples points spread over it; one sample gives the exact binary
// mask. With more, the side-0 mask takes away each pixel by the share of it
// off the tab, so that the tab's edge comes out smooth, and the side-1 mask
// only the pixels wholly on the tab: two joined pieces together cover every
// pixel of the strip fully, with no seam.
QImage JointMaskImage(const TabGroup& group, int variant, int side, qreal scale = 1, int samples = 1);

}  // namespace tilora::art
