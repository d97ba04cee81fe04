// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/SiteFiles.h"

#include "gallery/GalleryConstants.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tilora {
namespace {

using gallery::kFolderPage;
using gallery::kServedTypes;

std::optional<QByteArray> ContentTypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    for (const auto& type : kServedTypes)
        if (suffix.compare(QLatin1String(type.suffix), Qt::CaseInsensitive) == 0) return QByteArray(type.contentType);
    return std::nullopt;
}

// The steps of a path below the folder: none of them empty, "." or "..", so
// that joined to the folder they stay inside it, whatever the file system says.
std::optional<QStringList> StepsBelowRoot(const QString& requestPath) {
    if (!requestPath.startsWith(QLatin1Char('/'))) return std::nullopt;
    QStringList steps = requestPath.mid(1).split(QLatin1Char('/'));
    if (steps.last().isEmpty()) steps.last() = kFolderPage;
    for (const QString& step : steps)
        if (step.isEmpty() || step == QLatin1String(".") || step == QLatin1String("..") || step.contains(QChar(0)))
            return std::nullopt;
    return steps;
}

}  // namespace

std::optional<SiteFile> FindSiteFile(const QString& root, const QString& requestPath) {
    const std::optional<QStringList> steps = StepsBelowRoot(requestPath);
    if (!steps) return std::nullopt;
    const std::optional<QByteArray> contentType = ContentTypeOf(steps->last());
    if (!contentType) return std::nullopt;
    // The real paths, symbolic links resolved: a link may point anywhere
    // inside the folder, nowhere outside it.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QFileInfo file(realRoot + QLatin1Char('/') + steps->join(QLatin1Char('/')));
    const QString realFile = file.canonicalFilePath();
    if (realRoot.isEmpty() || !realFile.startsWith(realRoot + QLatin1Char('/'))) return std::nullopt;
    if (!QFileInfo(realFile).isFile()) return std::nullopt;
    return SiteFile{realFile, *contentType};
}

}  // namespace tilora
