// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/KeyColour.h"

#include "art/generator/ArtConstants.h"

namespace tilora::art {

// The hole must be an indexed or mono image at least as large as the picture, as pixelIndex is
// asked at each picture position.
void FillKeyHole(QImage& picture, const QImage& hole) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (hole.pixelIndex(x, y)) picture.setPixel(x, y, kWindowKey);
}

void ScrubKeyColour(QImage& picture, const QImage& exempt) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Rebuilding the colour with full alpha makes translucent pixels of the key's colour
            // match too.
            if (qRgb(qRed(p), qGreen(p), qBlue(p)) != kWindowKey) continue;
            if (!exempt.isNull() && exempt.pixelIndex(x, y)) continue;
            // Green goes from 48 to 49, and alpha stays.
            picture.setPixel(x, y, qRgba(qRed(p), qGreen(p) + 1, qBlue(p), qAlpha(p)));
        }
    }
}

}  // namespace tilora::art
