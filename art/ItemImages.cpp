#include "art/ItemImages.h"

#include <QImageReader>

#include "common/TiloraError.h"

namespace tilora {
namespace {

QImage DecodeItem(Store& store, const QString& name, const char* format) {
    StoreItem* item = store.FindItem(name);
    if (!item) throw TiloraError(QStringLiteral("The artwork item \"%1\" is missing").arg(name));
    QImageReader reader(&item->GetItemStream(), format);
    // The format is known: without this Qt first loads every image format
    // plugin (and its libraries) to ask whether it reads the bytes better.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw TiloraError(
            QStringLiteral("The artwork item \"%1\" cannot be read: %2").arg(name, reader.errorString()));
    return image;
}

}  // namespace

QImage LoadBitmapItem(Store& store, const QString& name) { return DecodeItem(store, name, "bmp"); }

QImage LoadPngItem(Store& store, const QString& name) {
    return DecodeItem(store, name, "png").convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tilora
