// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A window's artwork at every device pixel ratio, from its sets
// (ArtSetNames.h). A picture is taken from the set of the ratio it is shown
// at; a ratio between the sets (1.25, 1.5...) takes the next finer set, and
// one below 1 (0.78) the 1x set, scaled smoothly to the ratio.
#include <QImage>
#include <QString>

#include <array>
#include <memory>

#include "art/ArtSetNames.h"
#include "store/Store.h"

namespace tilora {

// The scale of the set a ratio is drawn from.
int ArtScaleFor(qreal ratio);

// A picture of a set, drawn at `ratio`: unchanged with that ratio when it is
// the set's own, else scaled smoothly to its logical size times the ratio
// (rounded up, so it covers its place) with the alpha premultiplied, so that
// see-through pixels lend no colour to their neighbours.
QImage AtRatio(const QImage& setPicture, int setScale, qreal ratio);

// The picture with the colour of its bottom-left pixel made see-through,
// premultiplied: a key that must be gone before the picture is scaled.
QImage WithoutCornerKey(const QImage& picture);

class ArtSets {
public:
    // `unitSet` is the window's 1x store, which it keeps; the finer sets are
    // read from the program's own stores of the name `storeName` on first use.
    ArtSets(Store& unitSet, QString storeName);
    ~ArtSets();

    Store& Set(int scale);

    // An item of the set of `ratio`, drawn at that ratio, its device pixel
    // ratio set to it: a bitmap (opaque), the same with its bottom-left
    // colour see-through (the tick boxes), a PNG. Each throws TiloraError
    // when the item cannot be read.
    QImage Bitmap(const QString& name, qreal ratio);
    QImage KeyedBitmap(const QString& name, qreal ratio);
    QImage Png(const QString& name, qreal ratio);

private:
    Store& m_unitSet;
    QString m_storeName;
    std::array<std::unique_ptr<Store>, kArtScales.size() - 1> m_finerSets;
};

}  // namespace tilora
