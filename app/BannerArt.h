// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// What is done to the banner picture: the logo and the title are painted into
// it, and its key-coloured pixels become the window's see-through,
// click-through holes.
#include <QColor>
#include <QImage>
#include <QRegion>

namespace tilora {

// The window's visible region: all of a window of the given size except the
// pixels of banner (placed at bannerPos) in exactly the key colour.
QRegion SeeThroughMask(QSize window, const QImage& banner, QPoint bannerPos, QColor key);

// Makes the banner's key-coloured pixels fully transparent, so the holes stay
// see-through where the platform shows a window's own transparency rather
// than cutting it to its mask (Wayland).
void ClearKeyPixels(QImage& banner, QColor key);

// The edges of the holes of a banner scaled smoothly from `set` (the banner
// of a set of `setScale`, its holes cleared) to another device pixel ratio:
// a pixel that lies wholly inside the holes, in logical pixels, stays clear,
// where the window's mask lets the screen through; every other one is made
// opaque in the colours of the banner's own pixels that it covers, so no key
// colour and no black bleeds into what the mask shows.
void MendHoleEdges(QImage& scaled, const QImage& set, int setScale);

}  // namespace tilora
