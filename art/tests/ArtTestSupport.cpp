// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/tests/ArtTestSupport.h"

#include "art/BuiltInStores.h"
#include "art/ItemImages.h"

namespace tilora::testkit {

// Gives the artwork tests an item's bytes by name and a decoded list of both stores' pictures. A
// name that is not found yields an empty array, just as an empty item would.
QByteArray ItemBytes(Store& store, const QString& name) {
    StoreItem* item = store.FindItem(name);
    return item ? item->GetItemStream().data() : QByteArray();
}

const std::vector<DecodedItem>& AllPictures() {
    // Decoding runs once, on the first call; later calls share the same list, which lives until
    // the program ends.
    static const std::vector<DecodedItem> pictures = [] {
        std::vector<DecodedItem> all;
        const std::pair<QString, Store*> stores[] = {{QStringLiteral("Dane"), &MainWindowArt()},
                                                     {QStringLiteral("Grafika"), &GalleryWindowArt()}};
        for (const auto& [label, store] : stores) {
            for (int i = 0; i < store->StoredItems().Count(); ++i) {
                const QString name = store->ItemAt(i)->Name();
                // Bitmaps are converted so that tests can read alpha from them; PNG items are kept
                // as their loader returns them.
                const QImage picture = name.endsWith(QLatin1String(".png"))
                                           ? LoadPngItem(*store, name)
                                           : LoadBitmapItem(*store, name).convertToFormat(QImage::Format_ARGB32);
                all.push_back({label, name, picture});
            }
        }
        return all;
    }();
    return pictures;
}

}  // namespace tilora::testkit
