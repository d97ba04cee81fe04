#pragma once
// The two stores of artwork that the program carries inside itself.
#include "store/Store.h"

namespace tilora {

// Fill a store with the main window's artwork (47 items) or the gallery
// window's (4 items), replacing whatever it held. The store is read in its
// loading state, so every item keeps its recorded file name and size.
void LoadMainWindowArt(Store& store);
void LoadGalleryWindowArt(Store& store);

}  // namespace tilora
