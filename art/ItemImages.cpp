// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/ItemImages.h"

#include "common/TiloraError.h"

namespace tilora {
namespace {

// The item's picture as Qt's own reader of that format gives it.
QImage DecodeItem(Store& store, const QString& name, const char* format) {
    StoreItem* item = store.FindItem(name);
    if (!item) throw TiloraError(QStringLiteral("The artwork item \"%1\" is missing").arg(name));
    QImage picture = QImage::fromData(item->GetItemStream().data(), format);
    if (picture.isNull())
        throw TiloraError(QStringLiteral("The artwork item \"%1\" is not a %2 picture").arg(name, QLatin1String(format)));
    return picture;
}

}  // namespace

QImage LoadBitmapItem(Store& store, const QString& name) {
    return DecodeItem(store, name, "BMP").convertToFormat(QImage::Format_RGB32);
}

QImage LoadPngItem(Store& store, const QString& name) {
    return DecodeItem(store, name, "PNG").convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tilora
