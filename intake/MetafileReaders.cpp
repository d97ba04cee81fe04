// The two metafile formats as the program sees them: recognising their files
// here, drawing them in the metafile module, loaded on first use.
#include <QtEndian>

#include "common/LateModules.h"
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

const QString kCannotLoad = QStringLiteral("Nie można uruchomić czytnika metaplików: %1");

template <typename T>
T ValueAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

bool HasMetaHeader(const QByteArray& bytes, int at) {
    if (bytes.size() < at + kMetaHeaderSize) return false;
    const quint16 type = ValueAt<quint16>(bytes, at);
    return (type == 1 || type == 2) && ValueAt<quint16>(bytes, at + 2) == kMetaHeaderWords;
}

QImage DrawInModule(const char* function, const QByteArray& bytes) {
    QImage drawn;
    CallModule<DrawMetafileFunction>(kMetafileModuleName, function, kCannotLoad, bytes, &drawn);
    return drawn;
}

QImage ReadEnhancedMetafile(const QByteArray& bytes, QSize*) { return RenderEnhancedMetafile(bytes); }
QImage ReadWindowsMetafile(const QByteArray& bytes, QSize*) { return RenderWindowsMetafile(bytes); }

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

QImage RenderEnhancedMetafile(const QByteArray& bytes) { return DrawInModule(kDrawEnhancedMetafileName, bytes); }

QImage RenderWindowsMetafile(const QByteArray& bytes) { return DrawInModule(kDrawWindowsMetafileName, bytes); }

const PictureReader kEnhancedMetafileReader{LooksLikeEnhancedMetafile, ReadEnhancedMetafile};
const PictureReader kWindowsMetafileReader{LooksLikeWindowsMetafile, ReadWindowsMetafile};

}  // namespace tilora
