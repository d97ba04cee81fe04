// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>

#include "board/BoardConstants.h"

namespace tilora {

// Size of the board picture every puzzle is cut from, in logical pixels.
inline constexpr int kBoardPictureWidth = board::kBoardPictureSize.width();
inline constexpr int kBoardPictureHeight = board::kBoardPictureSize.height();

// Largest picture we agree to decode. A photo of a modern camera has 20 to 50
// megapixels; anything beyond this is refused from its header, before any
// pixel memory is taken, so a decompression bomb cannot bring the game down.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;

// Largest picture file we read. The biggest file an accepted picture can
// need is an uncompressed 32-bit bitmap of kMaxPicturePixels: 400 MB, with
// room left for a palette, colour profiles and metadata. Anything larger is
// refused from its size, before a byte of it is read.
inline constexpr qint64 kMaxPictureFileBytes = qint64(512) * 1024 * 1024;

// Memory Qt's own readers may take for one decoded picture: the largest
// allowed picture at 8 bytes a pixel (16-bit RGBA), in megabytes.
inline constexpr int kReaderAllocationLimitMB = int(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;

// The picture of a puzzle is held, for as long as the puzzle lives, with no
// side longer than this, its proportions kept: enough for the board at the
// finest device scale of the artwork (3x: 2520 x 1860 pixels) and for
// printing on a landscape A4 page at 300 dpi (3508 x 2480 pixels).
inline constexpr int kMaxHeldPictureSide = 3508;

// Screen resolution at which a metafile's physical size becomes pixels.
inline constexpr int kMetafileDotsPerInch = 96;

// Throws TiloraError when a picture of this size must not be decoded:
// empty, or more than kMaxPicturePixels pixels.
void RefuseOversizedPicture(qint64 width, qint64 height);

// The size at which a vector picture of this nominal size is drawn: its
// own, or, when that is over kMaxPicturePixels, the largest size of the same
// proportions within it. Throws TiloraError for an empty size.
QSize FitWithinPictureLimit(qint64 width, qint64 height);

// Throws the size-limit error for a picture file of more than
// kMaxPictureFileBytes bytes.
void RefuseOversizedFile(qint64 bytes);

// Lets Qt's readers take the memory of the largest allowed picture. Called
// once before the first read; a later change (a test's) is left as it is.
void UseReaderAllocationLimit();

// Throws the out-of-memory error when a picture of that size and format
// needs more memory than Qt's readers may take for one picture: the working
// pictures of the intake are held to the same limit as the readers.
void RefuseOverAllocationLimit(qint64 width, qint64 height, QImage::Format format);

// Throws the out-of-memory error for a picture of that size. For memory
// that could not be had, or a reader that gave up for want of it.
[[noreturn]] void RefuseUnallocatedPicture(qint64 width, qint64 height);

// A new picture of that size and format, after the size and memory checks;
// throws TiloraError when the memory for it cannot be had.
QImage NewPicture(qint64 width, qint64 height, QImage::Format format);

// The picture in another format; throws TiloraError when the memory for the
// copy cannot be had, instead of handing on Qt's null picture.
QImage ConvertPicture(const QImage& picture, QImage::Format format);

}  // namespace tilora
