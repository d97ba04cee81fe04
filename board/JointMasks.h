// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

namespace tilora {

// A joint mask (art/JointShapes.h) reduced to the pixels that cut a piece:
// runs of opaque pixels along a row, which cut it away whole, and single
// pixels of partial alpha, which cut away that share of it.
struct JointMask {
    struct Run {
        int x, y, length;
    };
    struct Blend {
        int x, y;
        uchar alpha;
    };
    QSize size;
    std::vector<Run> runs;
    std::vector<Blend> blends;
};

JointMask MakeJointMask(const QImage& mask);

// Cuts the mask out of a premultiplied ARGB32 picture with the mask's
// top-left corner at `at`, clipped to the picture: alpha 255 makes a pixel
// transparent, a partial alpha a keeps each component times (255 - a) / 255,
// rounded.
void CutJointMask(const JointMask& mask, QImage& picture, QPoint at);

}  // namespace tilora
