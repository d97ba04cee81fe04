// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The main window as the program's start makes it: the main artwork store,
// the game over it and the window that shows the game, each outliving the
// ones made after it.
#include "app/MainWindow.h"
#include "app/PuzzleGame.h"
#include "art/BuiltInStores.h"
#include "store/Store.h"

namespace tilora {

struct GameWindow {
    GameWindow() : game(Loaded(artStore)), window(game, artStore) {}

    static Store& Loaded(Store& store) {
        LoadMainWindowArt(store);
        return store;
    }

    Store artStore;
    PuzzleGame game;
    MainWindow window;
};

}  // namespace tilora
