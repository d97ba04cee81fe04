#include "tools/tilora-store/StoreFile.h"

#include <QFile>
#include <QSaveFile>

#include "store/StoreContainer.h"

namespace tilora::tool {

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TiloraError(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TiloraError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TiloraError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

void LoadStoreFile(const QString& path, TDane& store) {
    const QByteArray bytes = ReadWholeFile(path);
    try {
        ReadStoreContainer(bytes, store);
    } catch (const StoreError& e) {
        throw StoreError(QStringLiteral("%1: %2").arg(path, e.text()));
    }
}

void SaveStoreFile(const QString& path, const TDane& store) { WriteWholeFile(path, WriteStoreContainer(store)); }

}  // namespace tilora::tool
