// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Tilora: a jigsaw-puzzle game for young children.
#include "app/DisplayRequired.h"
#include "app/ErrorHandler.h"
#include "app/MainWindow.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "app/PuzzleGame.h"
#include "app/QtTranslations.h"
#include "app/WholeOnScreen.h"
#include "art/BuiltInStores.h"
#include "common/TiloraError.h"
#include "common/widgets/Fonts.h"
#include "store/Store.h"

int main(int argc, char** argv) {
    // No shared graphics contexts are asked for here, though the gallery's
    // embedded browser wants them: that would load the whole OpenGL stack at
    // every start. The gallery module makes the context when first opened.
    tilora::DisplayRequired displayRequired;
    tilora::TiloraApplication app(argc, argv);
    displayRequired.Release();
    tilora::TiloraApplication::setApplicationName(tilora::texts::kAppTitle);
    tilora::InstallFontSubstitutes();
    tilora::InstallQtTranslations(app);
    try {
        tilora::Store artStore;
        tilora::LoadMainWindowArt(artStore);
        tilora::PuzzleGame game(artStore);
        tilora::MainWindow window(game, artStore);
        const auto host = tilora::ShowWholeOnScreen(window, tilora::layout::kWindowTop);
        return app.exec();
    } catch (const tilora::TiloraError& error) {
        // The window could not be built (damaged built-in artwork): say so instead of vanishing.
        tilora::MakeErrorBox(error.Text())->exec();
        return 1;
    }
}
