#pragma once
#include <QByteArray>
#include <QImage>

#include "intake/PictureReader.h"

namespace tilora {

// Windows metafiles drawn at their own size (their physical size at the
// screen's 96 dots per inch) on a white page; a drawing whose size is over
// the picture limit is drawn at the largest size of the same proportions
// within it. Both return Format_RGB32. Throws TiloraError "Metafile is not
// valid" for bytes that are not a whole metafile of that kind.

// Both are drawn in the metafile module (see metafiles/MetafileDrawing.h),
// which is loaded on the first call; a TiloraError says so when it cannot be.

// Enhanced metafile (.emf): converted to SVG by libemf2svg, drawn by Qt SVG.
QImage RenderEnhancedMetafile(const QByteArray& bytes);

// Windows metafile (.wmf), placeable or not: played by libwmf's raster device.
QImage RenderWindowsMetafile(const QByteArray& bytes);

// Recognises the start of either kind of metafile, for names without extension.
bool LooksLikeEnhancedMetafile(const QByteArray& bytes);
bool LooksLikeWindowsMetafile(const QByteArray& bytes);

// The fixed header record every enhanced metafile starts with is this long.
inline constexpr int kEnhancedMetafileHeaderSize = 88;

// Whether a Windows metafile starts with the "placeable" header, which gives
// the picture's frame and its units per inch.
bool IsPlaceableWindowsMetafile(const QByteArray& bytes);

// The two kinds as picture formats: .emf and .wmf, or bytes that start the
// way their files do.
extern const PictureReader kEnhancedMetafileReader;
extern const PictureReader kWindowsMetafileReader;

// Throws TiloraError "Metafile is not valid".
[[noreturn]] void RefuseInvalidMetafile();

}  // namespace tilora
