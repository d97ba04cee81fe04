// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The sets of the built-in artwork and the stores that carry them, named
// once for the generator that writes them and the program that reads them.
// Each window's pictures are drawn in three sets, at 1, 2 and 3 device pixels
// a logical pixel; each set is a store of its own with the same item names.
#include <QString>

#include <array>

namespace tilora {

// The scales of the sets, finest last.
inline constexpr std::array<int, 3> kArtScales{1, 2, 3};

// The windows' stores.
inline const QString kMainWindowArtName = QStringLiteral("dane");
inline const QString kGalleryWindowArtName = QStringLiteral("grafika");

// The file of a window's set: "dane.store" for the 1x set of the store
// "dane", "dane@2x.store" for its 2x set.
inline QString ArtStoreFileName(const QString& storeName, int scale) {
    if (scale == 1) return storeName + QStringLiteral(".store");
    return QStringLiteral("%1@%2x.store").arg(storeName).arg(scale);
}

}  // namespace tilora
