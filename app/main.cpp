// Tilora: a jigsaw-puzzle game for young children.
#include "app/ErrorHandler.h"
#include "app/Fonts.h"
#include "app/PuzzleMenu.h"
#include "app/QtTranslations.h"
#include "app/Texts.h"
#include "common/TiloraError.h"

int main(int argc, char** argv) {
    // The gallery's embedded browser is loaded later from a module; it needs
    // shared graphics contexts, which can only be asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tilora::TiloraApplication app(argc, argv);
    tilora::TiloraApplication::setApplicationName(tilora::texts::AppTitle);
    tilora::InstallFontSubstitutes();
    tilora::InstallQtTranslations(app);
    try {
        tilora::TPuzzleMenu window;
        window.show();
        return app.exec();
    } catch (const tilora::TiloraError& error) {
        // The window could not be built (damaged built-in artwork): say so instead of vanishing.
        tilora::MakeErrorBox(error.text())->exec();
        return 1;
    }
}
