// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tools/tilora-store/StoreRatios.h"

namespace tilora::tool {
namespace {

template <typename Measure>
qint64 Sum(const Store& store, Measure measure) {
    qint64 total = 0;
    for (int i = 0; i < store.StoredItems().Count(); ++i) total += measure(*store.ItemAt(i));
    return total;
}

}  // namespace

QString PercentText(qint64 part, qint64 whole) {
    if (whole == 0) return QStringLiteral("100%");
    return QString::number(double(part) / double(whole) * 100.0, 'f', 2) + QLatin1Char('%');
}

QString ItemRatio(const StoreItem& item) { return PercentText(item.Size(), item.FileSize()); }

qint64 OriginalSize(const Store& store) {
    return Sum(store, [](const StoreItem& item) { return item.FileSize(); });
}

qint64 StoredSize(const Store& store) {
    return Sum(store, [](const StoreItem& item) { return item.Size(); });
}

QString StoreRatio(const Store& store) { return PercentText(StoredSize(store), OriginalSize(store)); }

}  // namespace tilora::tool
