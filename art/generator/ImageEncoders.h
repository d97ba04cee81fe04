// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Exact encoders for the two file formats of the built-in items.
#include <QByteArray>
#include <QImage>

namespace tilora::art {

// A Windows bitmap: 14-byte file header ("BM", file length, pixels at 54),
// 40-byte information header, no colour table, no compression, rows
// bottom-up, each padded to 4 bytes. bitsPerPixel is 24 or 32; the fourth byte
// of a 32-bit pixel is 255, since the pictures are opaque.
QByteArray EncodeBmp(const QImage& image, int bitsPerPixel);

// A PNG with 8-bit red, green, blue and alpha (colour type 6), not
// interlaced. Throws TiloraError if the written header says otherwise.
QByteArray EncodePngRgba(const QImage& image);

}  // namespace tilora::art
