/*
 * Answers lookups and size questions by asking the item collection, adding the sizes up afresh on
 * each call, so that no total has to be kept in step.
 */
#include "store/Dane.h"

#include "store/PercentText.h"

namespace tilora {

TDane::TDane(QObject* owner) : QObject(owner), m_items(this) {}

TDane::~TDane() = default;

TDaneItem* TDane::FindItem(const QString& name) const { return m_items.Find(name); }

TDaneItem* TDane::ItemAt(int index) const { return m_items.Item(index); }

qint64 TDane::OriginalSize() const {
    qint64 total = 0;
    for (int i = 0; i < m_items.Count(); ++i) total += m_items.Item(i)->FileSize();
    return total;
}

qint64 TDane::Size() const {
    qint64 total = 0;
    for (int i = 0; i < m_items.Count(); ++i) total += m_items.Item(i)->Size();
    return total;
}

// Stored size comes first: 250 bytes kept for 1000 original ones make 25 percent.
QString TDane::Ratio() const { return store::PercentText(Size(), OriginalSize()); }

}  // namespace tilora
