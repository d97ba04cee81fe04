// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The store items of the joint masks that shape the tabs between
// neighbouring pieces, drawn from the tab geometry (art/JointShapes.h) at
// the board's own scale: every pixel is either fully clear or opaque in the
// piece colour key.
#include <QImage>
#include <QString>

#include <vector>

#include "art/JointShapes.h"

namespace tilora::art {

struct JointMaskItem {
    QString name;  // e.g. "lb11.png"
    QImage image;  // Format_ARGB32
};

// The mask of one group, variant (1..3) and side (0 or 1). Throws TiloraError
// if the computed tab does not have the group's exact extents.
JointMaskItem MakeJointMaskItem(const TabGroup& group, int variant, int side);

// All 36 masks in stored order: prefix, kind, variant, side.
std::vector<JointMaskItem> MakeAllJointMaskItems();

}  // namespace tilora::art
