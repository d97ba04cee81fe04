/*
 * Keeps the ordered list of items, which owns them, in step with an index of their names. Adding,
 * renaming and deleting must each update both, or a lookup would miss an item or return a dead
 * one.
 */
#include "store/Dane.h"

namespace tilora {

TDaneItems::TDaneItems(TDane* owner) : m_owner(owner) {}

TDaneItems::~TDaneItems() {
    // Items leave one by one so that each OnDestroy sees a consistent collection.
    Clear();
}

TDaneItem* TDaneItems::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_items[size_t(index)].get();
}

int TDaneItems::IndexOf(const TDaneItem* item) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)].get() == item) return i;
    return -1;
}

void TDaneItems::Rename(TDaneItem& item, const QString& name) {
    // The index is keyed by the old name, so it goes out before m_name changes. Renaming
    // "DaneItem3" to another name makes number 3 free again.
    m_names.Remove(item.m_name);
    item.m_name = name;
    m_names.Add(name, &item);
}

TDaneItem& TDaneItems::Add(const TDaneItem::TNotifyEvent& onCreate) {
    m_items.push_back(std::unique_ptr<TDaneItem>(new TDaneItem(this)));
    TDaneItem& item = *m_items.back();
    item.m_name = m_names.FreeDefaultName();
    m_names.Add(item.m_name, &item);
    // The handler runs last, when the item is already listed, named and findable.
    if (onCreate) {
        item.OnCreate = onCreate;
        item.OnCreate(item);
    }
    return item;
}

void TDaneItems::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    // Held here, the item outlives its place in the list, and OnDestroy still gets a live object,
    // by then emptied and detached.
    std::unique_ptr<TDaneItem> item = std::move(m_items[size_t(index)]);
    m_items.erase(m_items.begin() + index);
    m_names.Remove(item->m_name);
    item->SetStoredForm({});
    item->m_collection = nullptr;
    if (item->OnDestroy) item->OnDestroy(*item);
}

void TDaneItems::Clear() {
    while (!m_items.empty()) Delete(Count() - 1);
}

void TDaneItems::Assign(const TDaneItems& source) {
    // Without this, Clear would empty the source before it is copied.
    if (&source == this) return;
    Clear();
    for (const auto& item : source.m_items) item->CopyItemTo(Add());
}

int TDaneItems::AttrCount() const { return 1; }

QString TDaneItems::AttrName(int attribute) const {
    return attribute == 0 ? QStringLiteral("Name") : QString();
}

QString TDaneItems::ItemAttr(int attribute, int itemIndex) const {
    const TDaneItem* item = Item(itemIndex);
    return attribute == 0 && item ? item->Name() : QString();
}

}  // namespace tilora
