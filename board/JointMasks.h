// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <map>
#include <vector>

namespace tilora {

class Store;

// A joint mask reduced to the pixels that change a piece: runs of opaque
// pixels of one colour along a row, and single pixels of partial alpha.
struct JointMask {
    struct Run {
        int x, y, length;
        uchar blue, green, red;
    };
    struct Blend {
        int x, y;
        uchar alpha, blue, green, red;
    };
    QSize size;
    std::vector<Run> runs;
    std::vector<Blend> blends;
};

JointMask MakeJointMask(const QImage& png);

// Draws the mask onto a 24-bit bitmap with its top-left corner at `at`,
// clipped to the bitmap: alpha 255 replaces a pixel, a partial alpha a blends
// each channel as (mask * a + bitmap * (255 - a) + 255) div 256.
void DrawJointMask(const JointMask& mask, QImage& bitmap, QPoint at);

// Name of a joint mask: level prefix, kind ('b' side, 'd' bottom), variant
// 1..3, side (1 on the later piece, 0 on the earlier one), ".png".
QString JointMaskName(char prefix, char kind, int variant, int side);

// Decodes each joint mask of the store once and keeps it: a hard puzzle draws
// 1520 masks, far too many to decode one by one. A mask, once decoded, stays
// at the same address.
class JointMaskCache {
public:
    explicit JointMaskCache(Store& store) : m_store(store) {}
    const JointMask& Get(const QString& name);

private:
    Store& m_store;
    std::map<QString, JointMask> m_masks;
};

}  // namespace tilora
