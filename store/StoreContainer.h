// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The container that carries a whole store as one block of bytes (layout in
// docs/store-format.md): magic "TDNE", u16 version 1, u16 item count, then per
// item its compression, Tag, Name, FileName, FileSize and stored form.
#include <QByteArray>

#include "store/Store.h"

namespace tilora {

// Replaces the store's items by those of the container, taken as they come
// (no re-encoding), with the store in its loading state meanwhile; the store
// is not loading afterwards. A malformed container throws StoreError naming
// what is wrong and its offset, and the store is left exactly as it was.
void ReadStoreContainer(const QByteArray& bytes, Store& store);

// The store's items as a container. Throws StoreError when the store cannot
// be expressed in the format (more than 65535 items, a name longer than 65535
// UTF-8 bytes).
QByteArray WriteStoreContainer(const Store& store);

}  // namespace tilora
