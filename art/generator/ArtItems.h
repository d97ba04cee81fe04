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
    std::vector<ArtItem> dane;     // main window, 47 items
    std::vector<ArtItem> grafika;  // gallery window, 4 items
};

// `svgDir` holds the drawings. Throws TiloraError when a drawing is missing
// or a rule of the artwork is broken.
BuiltInArt BuildArt(const QString& svgDir);

}  // namespace tilora::art
