// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/GallerySite.h"

#include "SiteAddresses.h"
#include "common/ProgramFolders.h"
#include "common/TiloraError.h"
#include "gallery/GalleryWindowTexts.h"
#include "gallery/SiteServer.h"

#include <QCoreApplication>
#include <QPointer>

namespace tilora {
namespace {

using namespace gallery;

// The server belongs to the application, which stops it as the program ends.
QUrl BuiltInSiteRoot() {
    // Turns null by itself when the application deletes the server, so no call gets a dangling
    // pointer.
    static QPointer<SiteServer> server;
    if (!server) {
        const QString folder = FirstFolderBesideProgram(kSiteFolders);
        // Thrown while the pointer is still null, so the next call looks for the folder again; a
        // SiteServer constructor that throws leaves it null too.
        if (folder.isEmpty()) throw TiloraError(texts::kCannotServeText.arg(texts::kNoSiteFolderText));
        server = new SiteServer(folder, QCoreApplication::instance());
    }
    return server->RootUrl();
}

}  // namespace

GallerySite GallerySiteAt(const QString& siteRoot) {
    return GallerySite{QUrl(GalleryPageUrl(siteRoot)), QUrl(HomePageUrl(siteRoot)), GalleryHostName(siteRoot)};
}

GallerySite GallerySiteOfThisRun() {
    const QString configured = ConfiguredSiteRootUrl();
    // The server starts only when no site is configured; its root address then takes the same path
    // through GallerySiteAt as a configured one.
    return GallerySiteAt(configured.isEmpty() ? BuiltInSiteRoot().toString() : configured);
}

}  // namespace tilora
