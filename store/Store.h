// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The named data store: an ordered list of named items, each the whole
// content of one file, kept either as it is or zlib-compressed. Readers look
// an item up with Store::FindItem and read its plain bytes through
// StoreItem::GetItemStream; the writing side (LoadFromStream, renaming,
// re-encoding) is used when stores are filled.
#include <QObject>
#include <QString>

#include "store/StoreItems.h"

namespace tilora {

// The store. Its owner (a window) frees it through Qt's parent ownership.
class Store : public QObject {
    Q_OBJECT
public:
    explicit Store(QObject* owner = nullptr);
    ~Store() override;

    // The first item whose name equals `name` ignoring case; nullptr if none.
    StoreItem* FindItem(const QString& name) const;
    // The item at index; nullptr outside 0 .. count - 1.
    StoreItem* ItemAt(int index) const;

    StoreItems& StoredItems() { return m_items; }
    const StoreItems& StoredItems() const { return m_items; }
    void SetStoredItems(const StoreItems& items) { m_items.Assign(items); }

    // While loading, items take Compression, FileName and FileSize as given,
    // without re-encoding.
    void SetLoading(bool loading) { m_loading = loading; }
    bool IsLoading() const { return m_loading; }

private:
    StoreItems m_items;
    bool m_loading = false;
};

}  // namespace tilora
