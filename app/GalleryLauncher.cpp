#include "app/GalleryLauncher.h"

#include "common/LateModules.h"
#include "gallery/GalleryModule.h"

namespace tilora {
namespace {

const QString kCannotLoad = QStringLiteral("Nie można uruchomić galerii obrazków: %1");

}  // namespace

void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle) {
    CallModule<GalleryEntry>(kGalleryModuleName, kGalleryEntryName, kCannotLoad, owner, makePuzzle);
}

}  // namespace tilora
