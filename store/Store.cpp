// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "store/Store.h"

namespace tilora {

Store::Store(QObject* owner) : QObject(owner), m_items(this) {}

Store::~Store() = default;

StoreItem* Store::FindItem(const QString& name) const { return m_items.Find(name); }

StoreItem* Store::ItemAt(int index) const { return m_items.Item(index); }

}  // namespace tilora
