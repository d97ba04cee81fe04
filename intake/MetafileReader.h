// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>

#include "intake/PictureReader.h"

namespace tilora {

// Recognises the start of either kind of metafile, for names without extension.
bool LooksLikeEnhancedMetafile(const QByteArray& bytes);
bool LooksLikeWindowsMetafile(const QByteArray& bytes);

// The fixed header record every enhanced metafile starts with is this long.
inline constexpr int kEnhancedMetafileHeaderSize = 88;

// Whether a Windows metafile starts with the "placeable" header, which gives
// the picture's frame and its units per inch.
bool IsPlaceableWindowsMetafile(const QByteArray& bytes);

// The two kinds as picture formats: .emf and .wmf, or bytes that start the
// way their files do. Each draws its metafile at its own size (its physical
// size at the screen's 96 dots per inch) on a white page; a drawing whose
// size is over the picture limit is drawn at the largest size of the same
// proportions within it, in Format_RGB32 (see metafiles/MetafileDrawing.h).
// They throw TiloraError "Metafile is not valid" for bytes that are not a
// whole metafile of that kind.
extern const PictureReader kEnhancedMetafileReader;
extern const PictureReader kWindowsMetafileReader;

// Throws TiloraError "Metafile is not valid".
[[noreturn]] void RefuseInvalidMetafile();

}  // namespace tilora
