// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery site as the tests and benchmarks serve it on loopback.
#include "gallery/GalleryWindow.h"
#include "gallery/tests/LoopbackHttpServer.h"

namespace tilora::testkit {

// The host name the loopback pages carry, which makes them the gallery.
inline const QString kLoopbackHost = QStringLiteral("127.0.0.1");

// The gallery at pagePath on server, its home page at the server's root.
inline GallerySite SiteOn(const LoopbackHttpServer& server, const QString& pagePath) {
    return GallerySite{QUrl(server.Url(pagePath)), QUrl(server.Url(QStringLiteral("/"))), kLoopbackHost};
}

}  // namespace tilora::testkit
