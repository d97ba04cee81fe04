#pragma once
// The gallery's decisions about addresses and pages, apart from any window.
#include <QString>

class QUrl;

namespace tilora {

// A browser navigation counts as a click on a gallery picture when its
// address contains both ".jpg" and "/tapetki/" (case-sensitive, anywhere).
bool IsPictureLink(const QString& address);

// Only web addresses on the gallery's own server are downloaded; any other
// picture link is just refused, so a page cannot make us read local files or
// fetch from elsewhere.
bool MayFetchPicture(const QUrl& url, const QString& galleryHost);

// A loaded page is the gallery only when its body carries the gallery's host name.
bool PageCarriesHost(const QString& bodyHtml, const QString& galleryHost);

}  // namespace tilora
