#include "app/GalleryLauncher.h"

#include <QTimer>

#include "app/widgets/SkinImage.h"
#include "common/LateModules.h"
#include "common/TiloraError.h"
#include "gallery/GalleryModule.h"

namespace tilora {
namespace {

const QString kCannotLoad = QStringLiteral("Nie można uruchomić galerii obrazków: %1");

void PrepareGalleryWindow(QWidget* owner) {
    try {
        CallModule<GalleryPrepare>(kGalleryModuleName, kGalleryPrepareName, kCannotLoad, owner);
    } catch (const TiloraError&) {
        // Nothing shows now; a press of the button tries again and shows the error.
    }
}

}  // namespace

void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle) {
    CallModule<GalleryEntry>(kGalleryModuleName, kGalleryEntryName, kCannotLoad, owner, makePuzzle);
}

void PrepareGalleryWhilePointing(SkinImage* button, QWidget* owner) {
    auto* resting = new QTimer(button);
    resting->setSingleShot(true);
    resting->setInterval(kGalleryPrepareDelay);
    QObject::connect(button, &SkinImage::entered, resting, qOverload<>(&QTimer::start));
    QObject::connect(button, &SkinImage::left, resting, &QTimer::stop);
    QObject::connect(resting, &QTimer::timeout, owner, [owner] { PrepareGalleryWindow(owner); });
}

}  // namespace tilora
