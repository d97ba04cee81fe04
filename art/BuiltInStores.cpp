// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/BuiltInStores.h"

#include <QFile>

#include "art/ArtSetNames.h"
#include "common/TiloraError.h"
#include "store/StoreContainer.h"

namespace tilora {

// Fills stores from artwork carried as Qt resources: the window loaders build a 1x file name, turn
// it into a path such as ":/tilora/art/dane.store" and pass it to LoadEmbeddedStore.
QString EmbeddedArtResource(const QString& fileName) { return QStringLiteral(":/tilora/art/") + fileName; }

void LoadEmbeddedStore(const QString& resource, Store& store) {
    QFile file(resource);
    // A missing resource throws here, before the caller's store is touched.
    if (!file.open(QIODevice::ReadOnly))
        throw TiloraError(QStringLiteral("The program's built-in artwork %1 is missing").arg(file.fileName()));
    ReadStoreContainer(file.readAll(), store);
}

void LoadMainWindowArt(Store& store) {
    LoadEmbeddedStore(EmbeddedArtResource(ArtStoreFileName(kMainWindowArtName, 1)), store);
}

void LoadGalleryWindowArt(Store& store) {
    LoadEmbeddedStore(EmbeddedArtResource(ArtStoreFileName(kGalleryWindowArtName, 1)), store);
}

}  // namespace tilora
