// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The ordered collection of a store's items, which it owns.
#include <QString>

#include <memory>
#include <vector>

#include "store/ItemNames.h"
#include "store/StoreItem.h"

namespace tilora {

class Store;

class StoreItems {
public:
    explicit StoreItems(Store* owner = nullptr);
    StoreItems(const StoreItems&) = delete;
    StoreItems& operator=(const StoreItems&) = delete;
    ~StoreItems();

    Store* Owner() const { return m_owner; }
    int Count() const { return int(m_items.size()); }
    // The item at index (0 <= index < Count()); nullptr otherwise.
    StoreItem* Item(int index) const;
    // The item whose name equals `name` ignoring case; nullptr if none.
    StoreItem* Find(const QString& name) const { return m_names.Find(name); }
    int IndexOf(const StoreItem* item) const;

    // Adds an item with the smallest free default name "DaneItem<n>"; onCreate,
    // when given, becomes its onCreate handler and fires once it is set up.
    StoreItem& Add(const StoreItem::ItemEvent& onCreate = {});
    // Removes and frees one item; its onDestroy fires after it has left.
    void Delete(int index);
    void Clear();

    // Replaces all items by copies (CopyItemTo) of the source's items, each
    // under a default name. Assigning a collection to itself changes nothing.
    void Assign(const StoreItems& source);

    // The collection editor's view: one attribute, "Name".
    int AttrCount() const;
    QString AttrName(int attribute) const;
    QString ItemAttr(int attribute, int itemIndex) const;

private:
    friend class StoreItem;
    // Gives the item the name, which no other item bears.
    void Rename(StoreItem& item, const QString& name);

    Store* m_owner;
    std::vector<std::unique_ptr<StoreItem>> m_items;
    store::ItemNameIndex m_names;
};

}  // namespace tilora
