// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/GeneratorMain.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include "common/TiloraError.h"

namespace tilora::art {

int RunGenerator(int argc, char** argv, const QString& usage, int arguments,
                 const std::function<void(const QStringList& args)>& generate) {
    // Qt picks its platform plugin while the application object is built, so this must come first.
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != arguments + 1) {
        err << "usage: " << usage << "\n";
        return 2;
    }
    // Only TiloraError becomes exit code 1; other exceptions pass through to the caller.
    try {
        generate(args);
    } catch (const TiloraError& e) {
        err << QFileInfo(args[0]).fileName() << ": " << e.Text() << "\n";
        return 1;
    }
    return 0;
}

// QSaveFile writes to a temporary file and commit() puts it in place, so a failure before that
// leaves an existing file at path untouched.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TiloraError(QStringLiteral("Could not write %1").arg(path));
}

}  // namespace tilora::art
