// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/LateModules.h"

#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include "common/ProgramFolders.h"
#include "common/TiloraError.h"

namespace tilora {

// Looks a function up in a module beside the program, trying the folders in order and keeping each
// address it finds. One lock covers lookup, loading and insert, so threads asking together take
// turns. A failure is not kept, so the next call tries every folder again.
QFunctionPointer FindModuleFunction(const QString& module, const char* function, const QString& cannotLoad) {
    // Pictures may be read off the user-interface thread.
    static QMutex found;
    static QHash<QString, QFunctionPointer> functions;
    const QMutexLocker lock(&found);
    const QString key = module + QLatin1Char('/') + QLatin1String(function);
    // Only resolved addresses are inserted, so null means not yet known.
    if (const QFunctionPointer known = functions.value(key)) return known;
    QString problem;
    for (const QString& folder : BesideProgram(kModuleFolders)) {
        QLibrary library(QDir(folder).filePath(module));
        if (!library.load()) {
            if (problem.isEmpty()) problem = library.errorString();
            continue;
        }
        if (const QFunctionPointer resolved = library.resolve(function)) {
            functions.insert(key, resolved);
            return resolved;
        }
        // Replaces an earlier folder's load error: a module that loaded but lacks the function is
        // the more telling reason.
        problem = QStringLiteral("%1 has no function %2").arg(library.fileName(), QLatin1String(function));
    }
    throw TiloraError(cannotLoad.arg(problem));
}

}  // namespace tilora
