// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Decoding a store item into a picture: the one way every window reads its
// artwork.
#include <QImage>
#include <QString>

#include "store/Store.h"

namespace tilora {

// A BMP item decoded by Qt into a Format_RGB32 picture. Throws TiloraError
// when the store has no item of that name or its bytes are not a bitmap.
QImage LoadBitmapItem(Store& store, const QString& name);

// A PNG item decoded by Qt into a Format_ARGB32 picture. Throws TiloraError as above.
QImage LoadPngItem(Store& store, const QString& name);

}  // namespace tilora
