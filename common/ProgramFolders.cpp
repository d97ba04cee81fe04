// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tilora {

// Resolves folder names against the program's own folder, not the working directory, and can pick
// the first that is a directory. Order matters, as earlier folders win.
QStringList BesideProgram(const QStringList& folders) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList paths;
    for (const QString& folder : folders) paths.append(QDir::cleanPath(programFolder.filePath(folder)));
    return paths;
}

QString FirstFolderBesideProgram(const QStringList& folders) {
    // A plain file of that name is passed over too.
    for (const QString& path : BesideProgram(folders))
        if (QFileInfo(path).isDir()) return path;
    return QString();
}

}  // namespace tilora
