#include "app/GalleryLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "common/TiloraError.h"

namespace tilora {
namespace {

// Beside the program when run from the build, in lib/tilora when installed.
const QStringList kModuleFolders = {QStringLiteral("."), QStringLiteral("../lib/tilora")};
const QString kCannotLoad = QStringLiteral("Nie można uruchomić galerii obrazków: %1");

}  // namespace

GalleryEntry FindGalleryEntry() {
    static GalleryEntry entry = nullptr;
    if (entry) return entry;
    QString problem;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& folder : kModuleFolders) {
        QLibrary module(programFolder.filePath(folder + QLatin1Char('/') + kGalleryModuleName));
        entry = reinterpret_cast<GalleryEntry>(module.resolve(kGalleryEntryName));
        if (entry) return entry;  // the module stays loaded for the rest of the run
        if (problem.isEmpty()) problem = module.errorString();
    }
    throw TiloraError(kCannotLoad.arg(problem));
}

void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle) {
    FindGalleryEntry()(owner, makePuzzle);
}

}  // namespace tilora
