// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The two metafile formats as the program sees them: recognising their files
// here, drawing them in metafiles/.
#include <QtEndian>

#include <new>

#include "common/TiloraError.h"
#include "intake/MetafileReader.h"
#include "intake/metafiles/MetafileDrawing.h"

namespace tilora {
namespace {

// The fixed header record every enhanced metafile starts with.
constexpr quint32 kHeaderRecordType = 1;
constexpr quint32 kSignature = 0x464D4520;  // " EMF"
constexpr int kSignatureOffset = 40;

// The "placeable" header that most .wmf files carry in front of the metafile.
constexpr int kPlaceableHeaderSize = 22;
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// The plain metafile header: type (1 memory, 2 disk), header size in words.
constexpr int kMetaHeaderSize = 18;
constexpr quint16 kMetaHeaderWords = 9;

const QString kOutOfMemoryText = QStringLiteral("Za mało pamięci, aby narysować obrazek.");

template <typename T>
T ValueAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

bool HasMetaHeader(const QByteArray& bytes, int at) {
    if (bytes.size() < at + kMetaHeaderSize) return false;
    const quint16 type = ValueAt<quint16>(bytes, at);
    return (type == 1 || type == 2) && ValueAt<quint16>(bytes, at + 2) == kMetaHeaderWords;
}

// A drawing's raster is sized by the metafile's own frame: memory may run
// out for it, which the user is told in words.
template <QImage (*Draw)(const QByteArray&)>
QImage ReadMetafile(const QByteArray& bytes, int, QSize*) {
    try {
        return Draw(bytes);
    } catch (const std::bad_alloc&) {
        throw TiloraError(kOutOfMemoryText);
    }
}

}  // namespace

void RefuseInvalidMetafile() { throw TiloraError(QStringLiteral("Metafile is not valid")); }

bool LooksLikeEnhancedMetafile(const QByteArray& bytes) {
    return bytes.size() >= kEnhancedMetafileHeaderSize && ValueAt<quint32>(bytes, 0) == kHeaderRecordType &&
           ValueAt<quint32>(bytes, kSignatureOffset) == kSignature;
}

bool IsPlaceableWindowsMetafile(const QByteArray& bytes) {
    return bytes.size() >= kPlaceableHeaderSize && ValueAt<quint32>(bytes, 0) == kPlaceableKey;
}

bool LooksLikeWindowsMetafile(const QByteArray& bytes) {
    return IsPlaceableWindowsMetafile(bytes) ? HasMetaHeader(bytes, kPlaceableHeaderSize) : HasMetaHeader(bytes, 0);
}

const PictureReader kEnhancedMetafileReader{LooksLikeEnhancedMetafile, ReadMetafile<DrawEnhancedMetafile>};
const PictureReader kWindowsMetafileReader{LooksLikeWindowsMetafile, ReadMetafile<DrawWindowsMetafile>};

}  // namespace tilora
