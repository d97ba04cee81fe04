#include "gallery/GalleryPage.h"

#include "gallery/GalleryRules.h"

namespace tilora {

GalleryPage::GalleryPage(const QString& galleryHost, QObject* parent)
    : QWebEnginePage(parent), m_galleryHost(galleryHost) {}

bool GalleryPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    if (!IsPictureLink(url.toString())) return true;
    // The navigation is cancelled before the picture is fetched; the fetch
    // itself runs from the event loop, outside the browser's callback.
    if (MayFetchPicture(url, m_galleryHost)) emit pictureClicked(url);
    return false;
}

QWebEnginePage* GalleryPage::createWindow(WebWindowType) { return nullptr; }

}  // namespace tilora
