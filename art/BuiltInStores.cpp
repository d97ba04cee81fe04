// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/BuiltInStores.h"

#include <QFile>

#include "common/TiloraError.h"
#include "store/StoreContainer.h"

namespace tilora {
namespace {

const QString kMainWindowArtResource = QStringLiteral(":/tilora/art/dane.store");
const QString kGalleryWindowArtResource = QStringLiteral(":/tilora/art/grafika.store");

}  // namespace

void LoadEmbeddedStore(const QString& resource, Store& store) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw TiloraError(QStringLiteral("The program's built-in artwork %1 is missing").arg(file.fileName()));
    ReadStoreContainer(file.readAll(), store);
}

void LoadMainWindowArt(Store& store) { LoadEmbeddedStore(kMainWindowArtResource, store); }

void LoadGalleryWindowArt(Store& store) { LoadEmbeddedStore(kGalleryWindowArtResource, store); }

}  // namespace tilora
