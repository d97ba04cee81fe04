#include "app/GalleryLauncher.h"

#include "common/LateModules.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

const QString kCannotLoad = QStringLiteral("Nie można uruchomić galerii obrazków: %1");

}  // namespace

GalleryEntry FindGalleryEntry() { return ModuleFunction<GalleryEntry>(kGalleryModuleName, kGalleryEntryName, kCannotLoad); }

void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle) {
    QString error;
    if (!FindGalleryEntry()(owner, makePuzzle, &error)) throw TiloraError(error);
}

}  // namespace tilora
