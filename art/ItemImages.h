#pragma once
// Decoding a store item into a picture: the one way every window reads its
// artwork.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "store/Store.h"

namespace tilora {

// A BMP item decoded into a Format_RGB32 picture. The built-in stores carry
// plain bitmaps only (see PlainBitmap.h). Throws TiloraError when the store
// has no item of that name or its bytes are not such a bitmap.
QImage LoadBitmapItem(Store& store, const QString& name);

// A PNG item decoded into a Format_ARGB32 picture. Throws TiloraError as above.
QImage LoadPngItem(Store& store, const QString& name);

// A PNG item's picture in two steps, for decoding on another thread: the
// item's plain bytes are taken where the store lives (a store is used by one
// thread only), and only those bytes, which no one changes, cross over to be
// decoded. Throw TiloraError as above; `name` goes into the error.
struct PngItemBytes {
    QString name;
    QByteArray bytes;
};
PngItemBytes TakePngItem(Store& store, const QString& name);
QImage DecodePngItem(const PngItemBytes& item);

}  // namespace tilora
