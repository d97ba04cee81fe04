// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The stores of artwork that the program carries inside itself: for each
// window its 1x set and its finer sets (ArtSetNames.h).
#include <QString>

#include "store/Store.h"

namespace tilora {

// Fill a store with the main window's 1x artwork (47 items) or the gallery
// window's (4 items), replacing whatever it held. The store is read in its
// loading state, so every item keeps its recorded file name and size.
void LoadMainWindowArt(Store& store);
void LoadGalleryWindowArt(Store& store);

// The Qt resource (":/...") of a store file the program carries.
QString EmbeddedArtResource(const QString& fileName);

// Fill a store from a store container carried as a Qt resource (":/...").
// Throws TiloraError when the resource is missing or not a valid container.
void LoadEmbeddedStore(const QString& resource, Store& store);

}  // namespace tilora
