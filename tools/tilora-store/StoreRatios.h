// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// How well a store compresses, as `list` shows it: the items' plain and
// stored lengths summed, and their ratio as a percentage.
#include <QString>

#include "store/Store.h"

namespace tilora::tool {

// part / whole x 100 with two decimals, "." and "%"; "100%" when whole is 0.
QString PercentText(qint64 part, qint64 whole);

// The item's Size as a percentage of its FileSize.
QString ItemRatio(const StoreItem& item);

// Sums over the store's items, 64-bit so that they cannot overflow.
qint64 OriginalSize(const Store& store);  // the items' FileSize
qint64 StoredSize(const Store& store);    // the items' Size
// StoredSize as a percentage of OriginalSize.
QString StoreRatio(const Store& store);

}  // namespace tilora::tool
