// The gallery module's one entry point, looked up by name when the main
// window first opens the gallery.
#include "app/GalleryLauncher.h"
#include "gallery/PobierzPuzzle.h"

extern "C" Q_DECL_EXPORT void TiloraRunGallery(QWidget* owner, const tilora::MakePuzzleFromJpeg& makePuzzle) {
    // The window frees itself when it closes.
    auto* gallery = new tilora::TPobierzPuzzle(makePuzzle, owner);
    gallery->exec();
}
