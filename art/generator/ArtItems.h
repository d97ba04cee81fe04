// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Builds every item of the two built-in stores from the drawings: the
// pictures at their exact sizes, the cut-outs, the see-through hole, the joint
// masks, and the encoded file of each item, in the stores' order.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

#include "store/Store.h"

namespace tilora::art {

struct ArtItem {
    QString name;
    QString fileName;
    CompressionLevel compression;
    QByteArray file;  // the encoded BMP or PNG
};

struct BuiltInArt {
    std::vector<ArtItem> dane;     // main window: 47 items at 1x, 11 in the finer sets (no joint masks)
    std::vector<ArtItem> grafika;  // gallery window, 4 items
};

// The set of one scale (1, 2 or 3 device pixels a logical pixel): every
// picture drawn at its size times the scale. `svgDir` holds the drawings.
// Throws TiloraError when a drawing is missing or a rule of the artwork is
// broken.
BuiltInArt BuildArt(const QString& svgDir, int scale);

}  // namespace tilora::art
