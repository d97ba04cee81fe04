#pragma once
#include <QByteArray>

namespace tilora {

// Checks a BMP file before Qt's reader sees it. Qt's reader quietly returns
// a picture with the missing rows left blank when the file ends early, so
// this makes sure the header is sound and every row of pixel data (or the
// whole run-length code up to its end mark) is in the file.
// Throws TiloraError "Bitmap image is not valid", or the size-limit error
// for a picture too large to decode.
void CheckBitmapFile(const QByteArray& bytes);

}  // namespace tilora
