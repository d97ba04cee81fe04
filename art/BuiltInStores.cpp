#include "art/BuiltInStores.h"

#include <QFile>

#include "common/TiloraError.h"
#include "store/StoreContainer.h"

namespace tilora {
namespace {

constexpr char kMainWindowArtResource[] = ":/tilora/art/dane.store";
constexpr char kGalleryWindowArtResource[] = ":/tilora/art/grafika.store";

void LoadEmbedded(const char* resource, Store& store) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw TiloraError(QStringLiteral("The program's built-in artwork %1 is missing").arg(file.fileName()));
    ReadStoreContainer(file.readAll(), store);
}

}  // namespace

void LoadMainWindowArt(Store& store) { LoadEmbedded(kMainWindowArtResource, store); }

void LoadGalleryWindowArt(Store& store) { LoadEmbedded(kGalleryWindowArtResource, store); }

}  // namespace tilora
