/*
 * Loads the artwork store and decodes the first frame's bitmaps on the calling thread, then hands
 * the store over.
 */
#include "app/MainWindowArt.h"

#include "app/MainWindowArtItems.h"
#include "art/BuiltInStores.h"

namespace tilora {

std::unique_ptr<Store> UnpackMainWindowArt(QThread* windowThread) {
    auto store = std::make_unique<Store>();
    store->setObjectName(QStringLiteral("artStore"));
    LoadMainWindowArt(*store);
    // Reading an item's stream decodes it in place, once.
    for (const QString& name : {items::kBanner, items::kSideStrip, items::kCloseButton, items::kCloseButtonLit,
                                items::kMinimiseButton, items::kMinimiseButtonLit})
        if (StoreItem* item = store->FindItem(name)) item->GetItemStream();
    // Comes last: only the thread an object lives in can move it away, and only while it has no
    // parent.
    store->moveToThread(windowThread);
    return store;
}

}  // namespace tilora
