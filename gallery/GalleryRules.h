// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery's decisions about addresses and pages, apart from any window.
#include <QString>

class QUrl;

namespace tilora {

// A browser navigation counts as a click on a gallery picture when its
// address contains both ".jpg" and "/tapetki/" (case-sensitive, anywhere).
bool IsPictureLink(const QString& address);

// Only web addresses on the gallery's own server (its scheme, host and port,
// the scheme's default port when none is written) are downloaded; any other
// picture link is just refused, so a page cannot make us read local files,
// fetch from elsewhere or knock on other services of the gallery's host.
bool MayFetchPicture(const QUrl& url, const QUrl& site);

// A download that started at `origin` follows a redirect only on the same
// server, or to https on the same host at https's own port (an upgrade to a
// secure connection).
bool MayFollowRedirect(const QUrl& origin, const QUrl& target);

// A loaded page is the gallery only when its body carries the gallery's host name.
bool PageCarriesHost(const QString& bodyHtml, const QString& galleryHost);

}  // namespace tilora
