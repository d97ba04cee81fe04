// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/ItemImages.h"

#include "art/PlainBitmap.h"
#include "art/PngPicture.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

StoreItem& FindArtItem(Store& store, const QString& name) {
    StoreItem* item = store.FindItem(name);
    if (!item) throw TiloraError(QStringLiteral("The artwork item \"%1\" is missing").arg(name));
    return *item;
}

}  // namespace

QImage LoadBitmapItem(Store& store, const QString& name) {
    const QImage picture = ReadPlainBitmap(FindArtItem(store, name).GetItemStream().data());
    if (picture.isNull())
        throw TiloraError(QStringLiteral("The artwork item \"%1\" is not a plain 24 or 32-bit bitmap").arg(name));
    return picture;
}

QImage LoadPngItem(Store& store, const QString& name) {
    QString error;
    const QImage picture = ReadPngPicture(FindArtItem(store, name).GetItemStream().data(), &error);
    if (picture.isNull())
        throw TiloraError(QStringLiteral("The artwork item \"%1\" cannot be read: %2").arg(name, error));
    return picture;
}

}  // namespace tilora
