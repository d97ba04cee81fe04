#pragma once
#include <QByteArray>

namespace tilora {

// Checks that a GIF file holds its first picture whole. Qt's reader returns
// a half-drawn first frame without complaint when the file ends inside it.
// Throws TiloraError "GIF image is not valid", or the size-limit error for a
// picture too large to decode.
void CheckGifFile(const QByteArray& bytes);

}  // namespace tilora
