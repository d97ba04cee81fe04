// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tilora {

// Turning pictures into the picture of a puzzle, which the board stretches
// to 840 x 620 logical pixels at its device scale, and into the board
// picture at the board's own scale: 840 x 620, as StretchedToBoard makes it. These
// functions only decode and compute and never touch the board, so a picture
// that fails leaves the current puzzle as it was.

// The picture of a puzzle from a picture file: as OpenPictureFile reads it,
// flattened and turned, but not stretched, and never with a side longer than
// kMaxHeldPictureSide (a larger picture is made smaller, its proportions
// kept): the puzzle holds it for as long as it lives. A big JPEG is decoded
// only as large as a board at the device scale needs, never smaller than the
// board's own scale does. Same errors as OpenPictureFile.
QImage ReadPuzzlePicture(const QString& fileName, qreal scale);
// The same from the bytes of a picture file that come from elsewhere than a
// file (a picture pasted from the clipboard), read by the reader of that file
// name extension ("png", "bmp") exactly as a file's bytes are read: the file
// road reads its bytes and goes on here. Same errors as OpenPictureFile: the
// size-limit error for more bytes than a picture file may have, the readers'
// own messages, and "Unknown picture file extension (.ext)" for an extension
// no reader takes.
QImage ReadPuzzlePictureBytes(const QByteArray& bytes, const QString& extension, qreal scale);
// The same from the bytes of a JPEG file (a gallery download), never turned.
// Throws "JPEG error #n".
QImage ReadPuzzleJpeg(const QByteArray& bytes, qreal scale);

// Reads a picture file with the reader its name chooses (PictureReaderChoice.h):
// by extension, or by content for a name without extension.
// See-through parts come out white, a portrait picture is turned a quarter
// turn counter-clockwise, and the result is stretched to the board picture
// at the board's own scale (StretchedToBoard), as a puzzle at 1x is cut from.
// Throws TiloraError with a text for the user: "Unknown picture file
// extension (.ext)", "Cannot open file "name". reason", "Bitmap image is not
// valid", "JPEG error #n", the other readers' own messages, or the size-limit
// error for a picture too large to decode.
QImage OpenPictureFile(const QString& fileName);

// The picture of a file as read, flattened on white (Format_BGR888), neither
// turned nor stretched. It has its own size, except that a big JPEG may be
// decoded at a fraction of it, never below 840 pixels a side. Same errors as
// OpenPictureFile.
QImage LoadPictureFile(const QString& fileName);

// The picture of a file as the open dialog's preview shows it: as
// LoadPictureFile reads it, scaled to fit within size with its proportions
// kept, never turned. A JPEG is decoded only as large as that needs
// (libjpeg's scaled decoding: a 24-megapixel photo at 1/8). Same errors as
// LoadPictureFile, the size-limit error for a picture too large to decode
// among them.
QImage LoadPicturePreview(const QString& fileName, const QSize& size);

// Turns a portrait picture a quarter turn counter-clockwise; landscape and
// square pictures stay as they are. Portrait means that the file's own
// picture, of ownSize, is narrower than high: a big JPEG decoded at a
// fraction of its size may have come out square.
void TurnToLandscape(QImage& picture, const QSize& ownSize);

}  // namespace tilora
