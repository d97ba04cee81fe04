// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QString>

#include "intake/PictureReader.h"

namespace tilora {

// The reader for a picture file, chosen by its name's extension in any case
// from the table of formats (PictureFormats.h). A name without extension gets the
// reader that tells the format by the content, and a content that no format
// claims is left to Qt's own guess. Throws TiloraError "Unknown picture file
// extension (.ext)" for any other extension.
const PictureReader& ReaderForFileName(const QString& fileName);

// The reader of a file name extension, given without the dot, as
// ReaderForFileName chooses it for a name that ends in it (the reader by
// content for an empty one), with the same error for one no reader takes.
const PictureReader& ReaderForExtension(const QString& extension);

// Whether ReaderForFileName takes the name: its extension is a picture
// format's, or it has none.
bool IsPictureFileName(const QString& fileName);

}  // namespace tilora
