/*
 * Passes lookups on to the item collection and derives the totals from it on demand, so a changed
 * item shows in the next call.
 */
#include "store/Store.h"

#include "store/PercentText.h"

namespace tilora {

Store::Store(QObject* owner) : QObject(owner), m_items(this) {}

Store::~Store() = default;

StoreItem* Store::FindItem(const QString& name) const { return m_items.Find(name); }

StoreItem* Store::ItemAt(int index) const { return m_items.Item(index); }

qint64 Store::OriginalSize() const {
    qint64 total = 0;
    for (int i = 0; i < m_items.Count(); ++i) total += m_items.Item(i)->FileSize();
    return total;
}

qint64 Store::Size() const {
    qint64 total = 0;
    for (int i = 0; i < m_items.Count(); ++i) total += m_items.Item(i)->Size();
    return total;
}

// The result passes 100% when the stored forms outgrow the originals, as compressed tiny files
// can.
QString Store::Ratio() const { return store::PercentText(Size(), OriginalSize()); }

}  // namespace tilora
