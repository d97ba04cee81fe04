// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/StorePacking.h"

#include <QBuffer>

#include "store/StoreContainer.h"

namespace tilora::art {

QByteArray PackStore(const std::vector<ArtItem>& items) {
    Store store;
    for (const ArtItem& art : items) {
        StoreItem& item = store.StoredItems().Add();
        item.SetName(art.name);
        item.SetCompression(art.compression);
        QByteArray file = art.file;
        QBuffer source(&file);
        source.open(QIODevice::ReadOnly);
        item.LoadFromStream(&source);
    }
    // File name and recorded size are taken only while a store loads; an
    // uncompressed item would otherwise keep a recorded size of 0.
    store.SetLoading(true);
    for (int i = 0; i < int(items.size()); ++i) {
        store.ItemAt(i)->SetFileName(items[i].fileName);
        store.ItemAt(i)->SetFileSize(qint32(items[i].file.size()));
    }
    store.SetLoading(false);
    return WriteStoreContainer(store);
}

}  // namespace tilora::art
