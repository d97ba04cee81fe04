// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/PictureReaderChoice.h"

#include <QFileInfo>

#include "common/TiloraError.h"
#include "intake/PictureFormats.h"
#include "intake/QtPictureReader.h"

namespace tilora {
namespace {

// A file without extension is matched against each format's content in the
// table's order (their signatures do not overlap); an icon is known by its
// extension only.
QImage ReadByContent(const QByteArray& bytes, int minimumSide, QSize* ownSize) {
    for (const PictureFormat& format : PictureFormats())
        if (format.reader->recognises && format.reader->recognises(bytes)) return format.reader->read(bytes, minimumSide, ownSize);
    return ReadWithQt(bytes, QByteArray());
}

const PictureReader kByContentReader{nullptr, ReadByContent};

bool HasExtension(const PictureFormat& format, const QString& extension) {
    for (const QLatin1StringView known : format.extensions)
        if (!known.isEmpty() && extension.compare(known, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Null for an extension no reader takes.
const PictureReader* FindReader(const QString& extension) {
    if (extension.isEmpty()) return &kByContentReader;
    for (const PictureFormat& format : PictureFormats())
        if (HasExtension(format, extension)) return format.reader;
    return nullptr;
}

}  // namespace

const PictureReader& ReaderForExtension(const QString& extension) {
    if (const PictureReader* reader = FindReader(extension)) return *reader;
    throw TiloraError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
}

const PictureReader& ReaderForFileName(const QString& fileName) {
    // suffix() is what follows the last dot: "scan.old.PNG" gives "PNG", "scan" gives an empty
    // text.
    return ReaderForExtension(QFileInfo(fileName).suffix());
}

bool IsPictureFileName(const QString& fileName) {
    return FindReader(QFileInfo(fileName).suffix()) != nullptr;
}

}  // namespace tilora
