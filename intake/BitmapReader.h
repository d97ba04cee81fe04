// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>

#include "intake/PictureReader.h"

namespace tilora {

// Reads a BMP file: the OS/2 and every Windows header, palettes of 1, 2, 4
// and 8 bits, 16, 24 and 32-bit pixels with any contiguous channel masks
// (each channel's bits scaled to 0..255), and run-length codes of 4 and 8
// bits. A new bitmap is white: pixels that the run-length code skips, and
// pixels whose palette entry the file lacks, come out white, so the same
// file always gives the same picture.
// Returns Format_ARGB32 when the file has an alpha mask, else Format_RGB32.
// Throws TiloraError "Bitmap image is not valid" for a file that is cut
// short, malformed or of a kind we do not read (embedded JPEG or PNG, OS/2
// Huffman or 24-bit run-length codes, 64-bit pixels), and the size-limit
// error for a picture too large to decode.
QImage ReadBitmapFile(const QByteArray& bytes);

// BMP files: .bmp, or bytes that start with "BM".
extern const PictureReader kBitmapReader;

}  // namespace tilora
