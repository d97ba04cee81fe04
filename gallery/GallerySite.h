// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Where the gallery lives: the site the program was built with, or the
// built-in demo gallery that the game serves itself.
#include <QString>
#include <QUrl>

namespace tilora {

struct GallerySite {
    QUrl pageUrl;
    QUrl homeUrl;
    QString hostName;
};

// The gallery page, home page and host name of the site whose root address is `siteRoot`.
GallerySite GallerySiteAt(const QString& siteRoot);

// The gallery of this run. With a site chosen at build time, that site. Else
// the built-in demo gallery, served from the site folder installed with the
// program (see common/ProgramFolders.h) on loopback from the first call until
// the program ends. Throws TiloraError when that server cannot start.
GallerySite GallerySiteOfThisRun();

}  // namespace tilora
