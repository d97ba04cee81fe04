// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Item names as the store compares them (without regard to letter case) and
// the index a collection keeps of its items' names.
#include <QString>
#include <QStringView>

#include <map>
#include <optional>

#include "store/TakenNumbers.h"

namespace tilora {

class StoreItem;

namespace store {

// Orders names as QString::compare without regard to case does, so that two
// names are equivalent exactly when the store counts them as the same name.
struct NameLess {
    bool operator()(const QString& a, const QString& b) const;
};

// "DaneItem" followed by the number in decimal.
QString DefaultItemName(qint64 number);
// The number n for which `name` equals DefaultItemName(n) without regard to
// case; none for any other name.
std::optional<qint64> DefaultNameNumber(QStringView name);

// The names of one collection's items (unique without regard to case): an
// item is found by name, and the smallest free default name is picked, in
// logarithmic time however many items there are.
class ItemNameIndex {
public:
    // The item bearing `name` ignoring case; nullptr if none.
    StoreItem* Find(const QString& name) const;
    // `name` must not be borne yet.
    void Add(const QString& name, StoreItem* item);
    void Remove(const QString& name);
    // DefaultItemName of the smallest number whose default name no item bears.
    QString FreeDefaultName() const;

private:
    std::map<QString, StoreItem*, NameLess> m_items;
    TakenNumbers m_defaultNumbers;  // n for every item named DefaultItemName(n)
};

}  // namespace store
}  // namespace tilora
