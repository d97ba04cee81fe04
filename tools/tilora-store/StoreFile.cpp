// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tools/tilora-store/StoreFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/StoreContainer.h"

namespace tilora::tool {

void OpenToRead(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw TiloraError(QStringLiteral("cannot open %1: %2").arg(file.fileName(), file.errorString()));
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    OpenToRead(file);
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so error() is needed to tell a broken read
    // from a short or empty file.
    if (file.error() != QFileDevice::NoError)
        throw TiloraError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

namespace {

[[noreturn]] void CannotWrite(const QString& path, const QFileDevice& file) {
    throw TiloraError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// A device or a pipe cannot be replaced by a new file (and replacing a device
// node would break it for everyone): it is written directly.
void WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // write() may only fill a buffer; the flush brings out the error of a full device.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) CannotWrite(path, file);
}

}  // namespace

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // A path that does not exist yet goes on to QSaveFile, as does a folder, which QSaveFile
    // refuses to open.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        WriteInPlace(path, bytes);
        return;
    }
    QSaveFile file(path);
    // The checks stop at the first failure: after a short write commit() is not reached, and
    // QSaveFile drops its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) CannotWrite(path, file);
}

void LoadStoreFile(const QString& path, Store& store) {
    const QByteArray bytes = ReadWholeFile(path);
    // The path is put in front of container errors here; ReadWholeFile stays outside the try
    // because its errors name the file already.
    try {
        ReadStoreContainer(bytes, store);
    } catch (const StoreError& e) {
        throw StoreError(QStringLiteral("%1: %2").arg(path, e.Text()));
    }
}

// The container is built in memory first, so a failure there leaves the file untouched.
void SaveStoreFile(const QString& path, const Store& store) { WriteWholeFile(path, WriteStoreContainer(store)); }

}  // namespace tilora::tool
