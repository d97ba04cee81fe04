// The gallery module's one entry point, looked up by name when the main
// window first opens the gallery.
#include "gallery/GalleryModule.h"

#include "common/LateModules.h"
#include "gallery/GalleryWindow.h"
#include "gallery/GalleryWindowTexts.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

// The embedded browser needs the application-wide shared graphics context.
// The program does not ask for it at start (that alone would load the whole
// graphics stack at every start), so it is made here, once, before the first
// browser view; Qt notes on the console that this is late, and it works.
void PrepareEmbeddedBrowser() {
    static const bool prepared = [] {
        QtWebEngineQuick::initialize();
        return true;
    }();
    Q_UNUSED(prepared);
}

}  // namespace

extern "C" Q_DECL_EXPORT bool TiloraRunGallery(QWidget* owner, const tilora::MakePuzzleFromJpeg& makePuzzle,
                                               QString* error) {
    return tilora::HandBackErrors(
        [&] {
            // The site first: a built-in gallery that cannot be served leaves no window.
            const tilora::GallerySite site = tilora::GallerySiteOfThisRun();
            PrepareEmbeddedBrowser();
            // The window frees itself when it closes.
            auto* gallery = new tilora::GalleryWindow(makePuzzle, owner, site);
            gallery->exec();
        },
        error, tilora::gallery::texts::kOutOfMemoryText);
}
