// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The built-in stores' bitmaps are plain ones: a 40-byte information header,
// 24 or 32 bits a pixel, no compression and no colour table. Such a file is
// read here a row at a time, far faster than through Qt's general reader,
// which checks every pixel against channel masks; that matters because the
// window's first frame waits for its artwork.
#include <QByteArray>
#include <QImage>

namespace tilora {

// The picture of a plain bitmap file, in Format_RGB32, exactly as Qt's own
// reader gives it; a null picture for any other file, or one that is damaged.
QImage ReadPlainBitmap(const QByteArray& file);

}  // namespace tilora
