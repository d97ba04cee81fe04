// tilora-artgen: renders the built-in artwork from its drawings and writes the
// two store containers that the program carries, dane.store and grafika.store.
//   tilora-artgen <drawings folder> <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include "art/generator/ArtItems.h"
#include "art/generator/StorePacking.h"
#include "common/TiloraError.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw tilora::TiloraError(QStringLiteral("Could not write %1").arg(path));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: tilora-artgen <drawings folder> <output folder>\n";
        return 2;
    }
    try {
        const tilora::art::BuiltInArt art = tilora::art::BuildArt(args[1]);
        const QDir out(args[2]);
        WriteFile(out.filePath(QStringLiteral("dane.store")), tilora::art::PackStore(art.dane));
        WriteFile(out.filePath(QStringLiteral("grafika.store")), tilora::art::PackStore(art.grafika));
    } catch (const tilora::TiloraError& e) {
        err << "tilora-artgen: " << e.Text() << "\n";
        return 1;
    }
    return 0;
}
