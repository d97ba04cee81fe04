// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>

#include "intake/PictureReader.h"

namespace tilora {

// Decodes a whole JPEG file held in memory into a Format_BGR888 picture of
// the JPEG's own size. Grey-scale, YCbCr, RGB and CMYK/YCCK (Adobe inverted
// or plain) pictures, baseline or progressive, all come out as colour.
// Throws TiloraError "JPEG error #n" with libjpeg's message number when the
// bytes are not a JPEG, are damaged or end early, and the size-limit error
// (read from the header, before any pixel memory is taken) for a picture
// that is too large.
// With minimumSide > 0 a big photo may come out at 1/2, 1/4 or 1/8 of its
// size (libjpeg's scaled decoding, several times faster and lighter), but
// never with a side shorter than minimumSide: enough for a picture that is
// only going to be stretched to a smaller size anyway.
// fileSize, when given, receives the picture's own size from the header,
// which the reduced picture only approximates (1999 x 2000 at 1/2 is square).
QImage DecodeJpeg(const QByteArray& bytes, int minimumSide = 0, QSize* fileSize = nullptr);

// JPEG files: .jpg and .jpeg, or bytes that start with a JPEG marker. A big
// photo is decoded only as large as the minimum side asked for needs, and
// ownSize receives the file's own size.
extern const PictureReader kJpegReader;

}  // namespace tilora
