// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Which file of a site folder a request path names, for the built-in gallery
// server: only regular files inside the folder, of the types it serves.
#include <QByteArray>
#include <QString>

#include <optional>

namespace tilora {

struct SiteFile {
    QString path;             // the file's canonical path
    QByteArray contentType;
};

// The file of the site folder `root` that `requestPath` (the path of a
// request, percent-decoded, starting with "/") names; a path ending in "/"
// names that folder's page. Nothing for any path that leaves the folder
// (a "." or ".." step, an empty step, a symbolic link leading out), for
// folders, missing files and files of a type the server does not serve.
std::optional<SiteFile> FindSiteFile(const QString& root, const QString& requestPath);

}  // namespace tilora
