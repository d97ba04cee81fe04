// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>

#include "intake/PictureReader.h"

#include <functional>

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

// Gives the decoder the next bytes of a JPEG file: writes at most capacity
// bytes to buffer and returns how many, 0 at the file's end. What it throws
// (a file that cannot be read, or grows too large) DecodeJpegFile throws.
using JpegFileReader = std::function<qint64(char* buffer, qint64 capacity)>;

// DecodeJpeg of a file handed to libjpeg in pieces as it decodes, never held
// whole: the same pictures and the same errors, and the reader's own.
QImage DecodeJpegFile(const JpegFileReader& readFile, int minimumSide = 0, QSize* fileSize = nullptr);

// What kJpegReader reads, from a file read in pieces.
QImage ReadJpegFileForBoard(const JpegFileReader& readFile, QSize* ownSize);

// JPEG files: .jpg and .jpeg, or bytes that start with a JPEG marker. Only
// as many pixels are decoded as the board picture needs in either
// orientation, and ownSize receives the file's own size.
extern const PictureReader kJpegReader;

}  // namespace tilora
