#include "store/ItemNames.h"

#include <limits>

#include "store/StoreConstants.h"

namespace tilora::store {
namespace {

// A default number counts the items of a collection, so it has at most as
// many digits as the largest int.
constexpr qsizetype kLongestDefaultNumber = std::numeric_limits<int>::digits10 + 1;

}  // namespace

QString DefaultItemName(qint64 number) { return QStringView(kDefaultNamePrefix).toString() + QString::number(number); }

std::optional<qint64> DefaultNameNumber(QStringView name) {
    const QStringView prefix(kDefaultNamePrefix);
    // Letter case is compared unit by unit, and no character is another case
    // of a digit, so an equal name is the prefix in some case followed by the
    // very digits of the number.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + kLongestDefaultNumber) return std::nullopt;
    if (name.left(prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0) return std::nullopt;
    const QStringView digits = name.mid(prefix.size());
    if (digits.front() == u'0') return std::nullopt;  // numbers are written without leading zeros
    qint64 number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

TDaneItem* ItemNameIndex::Find(const QString& name) const {
    const auto found = m_items.find(name);
    return found == m_items.end() ? nullptr : found->second;
}

void ItemNameIndex::Add(const QString& name, TDaneItem* item) {
    m_items.emplace(name, item);
    if (const auto number = DefaultNameNumber(name)) m_defaultNumbers.Take(*number);
}

void ItemNameIndex::Remove(const QString& name) {
    m_items.erase(name);
    if (const auto number = DefaultNameNumber(name)) m_defaultNumbers.Release(*number);
}

QString ItemNameIndex::FreeDefaultName() const { return DefaultItemName(m_defaultNumbers.SmallestFree()); }

}  // namespace tilora::store
