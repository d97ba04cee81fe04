#pragma once
#include <QString>

#include "intake/PictureReader.h"

namespace tilora {

// The reader for a picture file, chosen by its name's extension in any case:
// bmp, ico, emf, wmf, jpg, jpeg, png, gif. A name without extension gets the
// reader that tells the format by the content, and a content that no format
// claims is left to Qt's own guess. Throws TiloraError "Unknown picture file
// extension (.ext)" for any other extension.
const PictureReader& ReaderForFileName(const QString& fileName);

}  // namespace tilora
