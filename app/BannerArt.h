// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// What is done to the banner picture once, at start: the logo and the title
// are painted into it, and its key-coloured pixels become the window's
// see-through, click-through holes.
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

}  // namespace tilora
