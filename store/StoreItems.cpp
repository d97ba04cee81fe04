// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "store/StoreItems.h"

namespace tilora {

// Owns the items in m_items, in order, while m_names indexes them by name; Add, Rename and Delete
// change both together so that Find and Item agree. Removal goes through Delete, which Clear
// repeats until nothing is left, and Assign clears before it adds copies.
StoreItems::StoreItems(Store* owner) : m_owner(owner) {}

StoreItems::~StoreItems() {
    // Items leave one by one so that each onDestroy sees a consistent collection.
    Clear();
}

StoreItem* StoreItems::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_items[size_t(index)].get();
}

int StoreItems::IndexOf(const StoreItem* item) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)].get() == item) return i;
    return -1;
}

void StoreItems::Rename(StoreItem& item, const QString& name) {
    // Remove goes by the old name, so it has to come before m_name is overwritten.
    m_names.Remove(item.m_name);
    item.m_name = name;
    m_names.Add(name, &item);
}

StoreItem& StoreItems::Add(const StoreItem::ItemEvent& onCreate) {
    m_items.push_back(std::unique_ptr<StoreItem>(new StoreItem(this)));
    StoreItem& item = *m_items.back();
    item.m_name = m_names.FreeDefaultName();
    m_names.Add(item.m_name, &item);
    // The handler runs last, when the item is already listed and named.
    if (onCreate) {
        item.onCreate = onCreate;
        item.onCreate(item);
    }
    return item;
}

void StoreItems::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    // Moving the pointer out keeps the item alive through the erase and the handler; it is freed
    // when this method returns.
    std::unique_ptr<StoreItem> item = std::move(m_items[size_t(index)]);
    m_items.erase(m_items.begin() + index);
    m_names.Remove(item->m_name);
    item->SetStoredForm({});
    item->m_collection = nullptr;
    if (item->onDestroy) item->onDestroy(*item);
}

void StoreItems::Clear() {
    while (!m_items.empty()) Delete(Count() - 1);
}

void StoreItems::Assign(const StoreItems& source) {
    if (&source == this) return;
    Clear();
    for (const auto& item : source.m_items) item->CopyItemTo(Add());
}

int StoreItems::AttrCount() const { return 1; }

QString StoreItems::AttrName(int attribute) const {
    return attribute == 0 ? QStringLiteral("Name") : QString();
}

QString StoreItems::ItemAttr(int attribute, int itemIndex) const {
    const StoreItem* item = Item(itemIndex);
    return attribute == 0 && item ? item->Name() : QString();
}

}  // namespace tilora
