// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/GalleryRules.h"

#include "gallery/GalleryConstants.h"

#include <QUrl>

namespace tilora {

namespace {

using namespace gallery;

bool IsWebScheme(const QString& scheme) { return scheme == kHttpScheme || scheme == kHttpsScheme; }

int PortOf(const QUrl& url) { return url.port(url.scheme() == kHttpsScheme ? kHttpsDefaultPort : kHttpDefaultPort); }

bool SameHost(const QUrl& a, const QUrl& b) {
    return !a.host().isEmpty() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0;
}

// Same scheme, host and port: the same server.
bool SameServer(const QUrl& a, const QUrl& b) {
    return IsWebScheme(a.scheme()) && a.scheme() == b.scheme() && SameHost(a, b) && PortOf(a) == PortOf(b);
}

}  // namespace

bool IsPictureLink(const QString& address) {
    return address.contains(kPictureExtensionMarker, Qt::CaseSensitive) &&
           address.contains(kPictureFolderMarker, Qt::CaseSensitive);
}

bool MayFetchPicture(const QUrl& url, const QUrl& site) { return SameServer(url, site); }

bool MayFollowRedirect(const QUrl& origin, const QUrl& target) {
    // The upgrade goes to the secure scheme's own port: a redirect may not
    // point the download at other services of the host.
    const bool upgrade = origin.scheme() == kHttpScheme && target.scheme() == kHttpsScheme &&
                         SameHost(origin, target) && PortOf(target) == kHttpsDefaultPort;
    return SameServer(origin, target) || upgrade;
}

bool PageCarriesHost(const QString& bodyHtml, const QString& galleryHost) {
    return !galleryHost.isEmpty() && bodyHtml.contains(galleryHost, Qt::CaseSensitive);
}

}  // namespace tilora
