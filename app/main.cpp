// Tilora: a jigsaw-puzzle game for young children.
#include <QThread>

#include <future>

#include "app/ErrorHandler.h"
#include "app/MainWindow.h"
#include "app/MainWindowArt.h"
#include "app/MainWindowTexts.h"
#include "app/QtTranslations.h"
#include "common/TiloraError.h"
#include "common/widgets/Fonts.h"

int main(int argc, char** argv) {
    // The window's artwork is unpacked on the other core while Qt starts (or
    // here, when it is needed, where no thread can be started). Qt takes the
    // first thread that asks for its thread as the main one: this one asks
    // before the other starts.
    QThread* const windowThread = QThread::currentThread();
    std::future<std::unique_ptr<tilora::Store>> art =
        std::async(std::launch::async | std::launch::deferred, tilora::UnpackMainWindowArt, windowThread);
    // No shared graphics contexts are asked for here, though the gallery's
    // embedded browser wants them: that would load the whole OpenGL stack at
    // every start. The gallery module makes the context when first opened.
    tilora::TiloraApplication app(argc, argv);
    tilora::TiloraApplication::setApplicationName(tilora::texts::kAppTitle);
    tilora::InstallFontSubstitutes();
    tilora::InstallQtTranslations(app);
    try {
        tilora::MainWindow window(art.get());
        window.show();
        return app.exec();
    } catch (const tilora::TiloraError& error) {
        // The window could not be built (damaged built-in artwork): say so instead of vanishing.
        tilora::MakeErrorBox(error.Text())->exec();
        return 1;
    }
}
