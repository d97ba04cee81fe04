#include "board/BitmapFileCheck.h"

#include <QtEndian>

#include "board/IntakeLimits.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kPixelOffsetAt = 10;
constexpr int kCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
constexpr int kInfoHeaderSize = 40;

enum Compression : quint32 { kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

[[noreturn]] void invalidBitmap() { throw TiloraError(QStringLiteral("Bitmap image is not valid")); }

template <typename T>
T valueAt(const QByteArray& bytes, qint64 offset) {
    if (offset < 0 || offset + qint64(sizeof(T)) > bytes.size()) invalidBitmap();
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Walks the run-length code from `at` and returns whether it reaches the
// end-of-picture mark, or at least one end-of-line mark per row, within the file.
bool runLengthCodeIsWhole(const QByteArray& bytes, qint64 at, bool fourBit, qint64 rows) {
    qint64 lineEnds = 0;
    while (at + 2 <= bytes.size()) {
        const uchar count = uchar(bytes[at]), code = uchar(bytes[at + 1]);
        at += 2;
        if (count != 0) continue;           // a run of one colour
        if (code == 1) return true;         // end of picture
        if (code == 0) { ++lineEnds; continue; }
        if (code == 2) { at += 2; continue; }  // move by dx, dy
        const qint64 literal = fourBit ? (code + 1) / 2 : code;
        at += (literal + 1) & ~qint64(1);   // literal pixels, padded to 16 bits
    }
    return at <= bytes.size() && lineEnds >= rows;
}

}  // namespace

void CheckBitmapFile(const QByteArray& bytes) {
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || !bytes.startsWith("BM")) invalidBitmap();
    const qint64 pixelsAt = valueAt<quint32>(bytes, kPixelOffsetAt);
    const quint32 headerSize = valueAt<quint32>(bytes, kFileHeaderSize);
    qint64 width, height;
    int bitsPerPixel;
    quint32 compression = kPlain;
    if (headerSize == kCoreHeaderSize) {
        width = valueAt<quint16>(bytes, 18);
        height = valueAt<quint16>(bytes, 20);
        bitsPerPixel = valueAt<quint16>(bytes, 24);
    } else if (headerSize >= kInfoHeaderSize) {
        width = valueAt<qint32>(bytes, 18);
        height = valueAt<qint32>(bytes, 22);
        bitsPerPixel = valueAt<quint16>(bytes, 28);
        compression = valueAt<quint32>(bytes, 30);
    } else {
        invalidBitmap();
    }
    const qint64 rows = height < 0 ? -height : height;  // negative: stored top-down
    if (width <= 0 || rows == 0) invalidBitmap();
    RefuseOversizedPicture(width, rows);

    switch (compression) {
    case kPlain:
    case kBitFields:
    case kAlphaBitFields: {
        const qint64 stride = (width * bitsPerPixel + 31) / 32 * 4;
        if (bitsPerPixel <= 0 || pixelsAt + stride * rows > bytes.size()) invalidBitmap();
        break;
    }
    case kRle8:
    case kRle4:
        if (height < 0 || !runLengthCodeIsWhole(bytes, pixelsAt, compression == kRle4, rows)) invalidBitmap();
        break;
    default:
        break;  // JPEG or PNG inside a BMP: Qt's reader refuses them itself
    }
}

}  // namespace tilora
