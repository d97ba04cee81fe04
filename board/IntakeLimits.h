#pragma once
#include <QImage>

namespace tilora {

// Size of the board picture every puzzle is cut from.
inline constexpr int kBoardPictureWidth = 840;
inline constexpr int kBoardPictureHeight = 620;

// Largest picture we agree to decode. A photo of a modern camera has 20 to 50
// megapixels; anything beyond this is refused from its header, before any
// pixel memory is taken, so a decompression bomb cannot bring the game down.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;

// Memory Qt's own readers may take for one decoded picture: the largest
// allowed picture at 8 bytes a pixel (16-bit RGBA), in megabytes.
inline constexpr int kReaderAllocationLimitMB = int(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;

// Screen resolution at which a metafile's physical size becomes pixels.
inline constexpr int kMetafileDotsPerInch = 96;

// Throws TiloraError when a picture of this size must not be decoded:
// empty, or more than kMaxPicturePixels pixels.
void RefuseOversizedPicture(qint64 width, qint64 height);

// A new picture of that size and format, after the same check; throws
// TiloraError when the memory for it cannot be had.
QImage NewPicture(qint64 width, qint64 height, QImage::Format format);

}  // namespace tilora
