// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Shared fixtures of the artwork tests: the two built-in stores, loaded once
// (LoadedStores.h), and every item decoded.
#include <QImage>
#include <QString>

#include <vector>

#include "art/tests/LoadedStores.h"
#include "store/Store.h"

namespace tilora::testkit {

// The plain bytes of an item.
QByteArray ItemBytes(Store& store, const QString& name);

struct DecodedItem {
    QString store;
    QString name;
    QImage picture;  // Format_ARGB32
};

// Every item of both stores, decoded as the program decodes it.
const std::vector<DecodedItem>& AllPictures();

}  // namespace tilora::testkit
