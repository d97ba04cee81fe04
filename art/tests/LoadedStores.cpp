// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/tests/LoadedStores.h"

#include "art/BuiltInStores.h"

namespace tilora::testkit {
namespace {

// Never destroyed: the store outlives every test and benchmark that uses it.
Store& LoadedOnce(void (*load)(Store&)) {
    auto* store = new Store;
    load(*store);
    return *store;
}

}  // namespace

Store& MainWindowArt() {
    static Store& store = LoadedOnce(LoadMainWindowArt);
    return store;
}

Store& GalleryWindowArt() {
    static Store& store = LoadedOnce(LoadGalleryWindowArt);
    return store;
}

}  // namespace tilora::testkit
