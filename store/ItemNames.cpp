// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "store/ItemNames.h"

#include <algorithm>
#include <limits>

#include "store/StoreConstants.h"

namespace tilora::store {
namespace {

// A default number counts the items of a collection, so it has at most as
// many digits as the largest int.
constexpr qsizetype kLongestDefaultNumber = std::numeric_limits<int>::digits10 + 1;

// Below this every character is ASCII, whose only other letter case is the
// one between 'A'-'Z' and 'a'-'z'.
constexpr char16_t kFirstBeyondAscii = 0x80;

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

}  // namespace

bool NameLess::operator()(const QString& a, const QString& b) const {
    // Names are nearly always ASCII: compared here directly, in the very
    // order QString::compare gives (which folds ASCII the same way), and
    // handed to it at the first other character.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= kFirstBeyondAscii || y >= kFirstBeyondAscii) return a.compare(b, Qt::CaseInsensitive) < 0;
        if (AsciiLower(x) != AsciiLower(y)) return AsciiLower(x) < AsciiLower(y);
    }
    return a.size() < b.size();
}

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

StoreItem* ItemNameIndex::Find(const QString& name) const {
    const auto found = m_items.find(name);
    return found == m_items.end() ? nullptr : found->second;
}

void ItemNameIndex::Add(const QString& name, StoreItem* item) {
    m_items.emplace(name, item);
    if (const auto number = DefaultNameNumber(name)) m_defaultNumbers.Take(*number);
}

void ItemNameIndex::Remove(const QString& name) {
    m_items.erase(name);
    if (const auto number = DefaultNameNumber(name)) m_defaultNumbers.Release(*number);
}

QString ItemNameIndex::FreeDefaultName() const { return DefaultItemName(m_defaultNumbers.SmallestFree()); }

}  // namespace tilora::store
