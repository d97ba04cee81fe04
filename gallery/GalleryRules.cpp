#include "gallery/GalleryRules.h"

#include "gallery/GalleryConstants.h"

#include <QUrl>

namespace tilora {

bool IsPictureLink(const QString& address) {
    return address.contains(gallery::kPictureExtensionMarker, Qt::CaseSensitive) &&
           address.contains(gallery::kPictureFolderMarker, Qt::CaseSensitive);
}

bool MayFetchPicture(const QUrl& url, const QString& galleryHost) {
    const QString scheme = url.scheme();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !galleryHost.isEmpty() &&
           url.host().compare(galleryHost, Qt::CaseInsensitive) == 0;
}

bool PageCarriesHost(const QString& bodyHtml, const QString& galleryHost) {
    return !galleryHost.isEmpty() && bodyHtml.contains(galleryHost, Qt::CaseSensitive);
}

}  // namespace tilora
