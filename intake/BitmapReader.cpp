// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/BitmapReader.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>

#include "intake/IntakeLimits.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kPixelOffsetAt = 10;
constexpr int kHeaderSizeAt = 14;
constexpr int kCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes and 3-byte palette entries
constexpr int kOs2ShortHeaderSize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr int kOs2HeaderSize = 64;
constexpr quint32 kKnownHeaderSizes[] = {kCoreHeaderSize, kOs2ShortHeaderSize, kInfoHeaderSize, 52, 56,
                                         kOs2HeaderSize, 108, 124};
constexpr int kCompressionFieldEnd = 20;  // shorter headers have no compression field
constexpr int kColoursUsedFieldEnd = 36;
// Channel masks follow the 40-byte header, or lie at the same place inside
// the longer ones; headers from 56 bytes on also carry an alpha mask.
constexpr int kMasksAt = kFileHeaderSize + kInfoHeaderSize;
constexpr int kAlphaMaskAt = kMasksAt + 12;
constexpr quint32 kAlphaMaskHeaderSize = 56;
constexpr int kMaxPaletteBits = 8;
constexpr QRgb kWhite = 0xFFFFFFFF;

enum Compression : quint32 { kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// The masks a file without its own uses: 5-5-5 for 16 bits, 8-8-8 for 32.
constexpr quint32 kDefaultMasks16[3] = {0x7C00, 0x03E0, 0x001F};
constexpr quint32 kDefaultMasks32[3] = {0xFF0000, 0x00FF00, 0x0000FF};

[[noreturn]] void InvalidBitmap() { throw TiloraError(QStringLiteral("Bitmap image is not valid")); }

template <typename T>
T ValueAt(const QByteArray& bytes, qint64 offset) {
    if (offset < 0 || offset + qint64(sizeof(T)) > bytes.size()) InvalidBitmap();
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// One colour channel of a 16 or 32-bit pixel, read through its mask and
// scaled to 0..255. A channel without bits reads as 0.
class Channel {
public:
    Channel() = default;
    explicit Channel(quint32 mask) : m_mask(mask) {
        if (mask == 0) return;
        m_shift = std::countr_zero(mask);
        const int bits = std::popcount(mask);
        m_largest = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        if ((mask >> m_shift) != m_largest) InvalidBitmap();  // the bits must lie side by side
    }
    bool Present() const { return m_mask != 0; }
    int operator()(quint32 pixel) const {
        if (m_mask == 0) return 0;
        const quint64 value = (pixel & m_mask) >> m_shift;
        return int((value * 255 + m_largest / 2) / m_largest);
    }

private:
    quint32 m_mask = 0;
    int m_shift = 0;
    quint32 m_largest = 1;
};

struct Header {
    qint64 width = 0;
    qint64 rows = 0;
    bool bottomUp = true;
    int bitsPerPixel = 0;
    quint32 compression = kPlain;
    qint64 pixelsAt = 0;
    std::array<QRgb, 1 << kMaxPaletteBits> palette;  // entries the file lacks stay white
    Channel red, green, blue, alpha;
};

bool IsKnownHeaderSize(quint32 size) {
    return std::find(std::begin(kKnownHeaderSizes), std::end(kKnownHeaderSizes), size) != std::end(kKnownHeaderSizes);
}

bool CompressionFits(quint32 compression, int bitsPerPixel, bool os2) {
    switch (compression) {
    case kPlain: return bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                        bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    case kRle8: return bitsPerPixel == 8;
    case kRle4: return bitsPerPixel == 4;
    case kBitFields:  // in an OS/2 header the same numbers mean Huffman and 24-bit run-length codes
    case kAlphaBitFields: return !os2 && (bitsPerPixel == 16 || bitsPerPixel == 32);
    default: return false;  // JPEG or PNG inside, or unknown
    }
}

void ReadMasks(const QByteArray& bytes, quint32 headerSize, Header& h) {
    const bool ownMasks = h.compression == kBitFields || h.compression == kAlphaBitFields;
    if (!ownMasks) {
        if (h.bitsPerPixel < 16) return;
        const quint32* masks = h.bitsPerPixel == 16 ? kDefaultMasks16 : kDefaultMasks32;
        h.red = Channel(masks[0]), h.green = Channel(masks[1]), h.blue = Channel(masks[2]);
        return;
    }
    h.red = Channel(ValueAt<quint32>(bytes, kMasksAt));
    h.green = Channel(ValueAt<quint32>(bytes, kMasksAt + 4));
    h.blue = Channel(ValueAt<quint32>(bytes, kMasksAt + 8));
    if (h.compression == kAlphaBitFields || headerSize >= kAlphaMaskHeaderSize)
        h.alpha = Channel(ValueAt<quint32>(bytes, kAlphaMaskAt));
}

// The palette follows the header (and the masks that a 40-byte header is
// followed by). Its length is the header's count, or the full count for the
// pixel size; entries past the start of the pixels are not there.
void ReadPalette(const QByteArray& bytes, quint32 headerSize, quint32 coloursUsed, Header& h) {
    h.palette.fill(kWhite);
    const bool core = headerSize == kCoreHeaderSize;
    qint64 start = kFileHeaderSize + headerSize;
    if (headerSize == kInfoHeaderSize && h.compression == kBitFields) start += 12;
    if (headerSize == kInfoHeaderSize && h.compression == kAlphaBitFields) start += 16;
    const int entrySize = core ? 3 : 4;
    const qint64 fullCount = h.bitsPerPixel <= kMaxPaletteBits ? qint64(1) << h.bitsPerPixel : 0;
    const qint64 declared = (core || coloursUsed == 0) ? fullCount : coloursUsed;
    if (start + declared * entrySize > bytes.size()) InvalidBitmap();
    qint64 count = std::min(declared, fullCount);
    if (h.pixelsAt > start) count = std::min(count, (h.pixelsAt - start) / entrySize);
    for (qint64 i = 0; i < count; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(bytes.constData()) + start + i * entrySize;
        h.palette[size_t(i)] = qRgb(entry[2], entry[1], entry[0]);
    }
}

Header ReadHeader(const QByteArray& bytes) {
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || !bytes.startsWith("BM")) InvalidBitmap();
    Header h;
    h.pixelsAt = ValueAt<quint32>(bytes, kPixelOffsetAt);
    const quint32 headerSize = ValueAt<quint32>(bytes, kHeaderSizeAt);
    if (!IsKnownHeaderSize(headerSize) || kFileHeaderSize + qint64(headerSize) > bytes.size()) InvalidBitmap();
    qint64 height;
    int planes;
    quint32 coloursUsed = 0;
    if (headerSize == kCoreHeaderSize) {
        h.width = ValueAt<quint16>(bytes, 18);
        height = ValueAt<quint16>(bytes, 20);
        planes = ValueAt<quint16>(bytes, 22);
        h.bitsPerPixel = ValueAt<quint16>(bytes, 24);
    } else {
        h.width = ValueAt<qint32>(bytes, 18);
        height = ValueAt<qint32>(bytes, 22);
        planes = ValueAt<quint16>(bytes, 26);
        h.bitsPerPixel = ValueAt<quint16>(bytes, 28);
        if (headerSize >= kCompressionFieldEnd) h.compression = ValueAt<quint32>(bytes, 30);
        if (headerSize >= kColoursUsedFieldEnd) coloursUsed = ValueAt<quint32>(bytes, 46);
    }
    h.bottomUp = height > 0;
    h.rows = height < 0 ? -height : height;  // negative: stored top-down
    const bool os2 = headerSize == kOs2ShortHeaderSize || headerSize == kOs2HeaderSize;
    if (planes != 1 || h.width <= 0 || h.rows == 0 || !CompressionFits(h.compression, h.bitsPerPixel, os2))
        InvalidBitmap();
    RefuseOversizedPicture(h.width, h.rows);
    ReadMasks(bytes, headerSize, h);
    ReadPalette(bytes, headerSize, coloursUsed, h);
    return h;
}

// One row of stored pixels into colours.
void ReadRow(const uchar* in, QRgb* out, const Header& h) {
    const int bits = h.bitsPerPixel;
    if (bits <= kMaxPaletteBits) {  // the first pixel in the highest bits
        const int indexMask = (1 << bits) - 1;
        for (qint64 x = 0, bit = 0; x < h.width; ++x, bit += bits)
            out[x] = h.palette[size_t((in[bit / 8] >> (8 - bits - bit % 8)) & indexMask)];
    } else if (bits == 24) {
        for (qint64 x = 0; x < h.width; ++x) out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
    } else {
        const bool alpha = h.alpha.Present();
        for (qint64 x = 0; x < h.width; ++x) {
            const quint32 p =
                bits == 16 ? qFromLittleEndian<quint16>(in + 2 * x) : qFromLittleEndian<quint32>(in + 4 * x);
            out[x] = qRgba(h.red(p), h.green(p), h.blue(p), alpha ? h.alpha(p) : 255);
        }
    }
}

QImage ReadRows(const QByteArray& bytes, const Header& h) {
    const qint64 stride = (h.width * h.bitsPerPixel + 31) / 32 * 4;
    if (h.pixelsAt + stride * h.rows > bytes.size()) InvalidBitmap();
    QImage picture = NewPicture(h.width, h.rows, h.alpha.Present() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (qint64 row = 0; row < h.rows; ++row) {
        const auto* in = reinterpret_cast<const uchar*>(bytes.constData()) + h.pixelsAt + row * stride;
        ReadRow(in, reinterpret_cast<QRgb*>(picture.scanLine(int(h.bottomUp ? h.rows - 1 - row : row))), h);
    }
    return picture;
}

// Plays the run-length code onto a white page. Runs, literal pixels, line
// ends and moves (delta); whatever the code skips stays white. Pixels that
// would land outside the picture, and a code that ends before its last row
// without an end mark, make the file invalid.
QImage ReadRunLengthCode(const QByteArray& bytes, const Header& h) {
    if (!h.bottomUp) InvalidBitmap();
    QImage picture = NewPicture(h.width, h.rows, QImage::Format_RGB32);
    picture.fill(kWhite);
    const bool fourBit = h.compression == kRle4;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qint64 at = h.pixelsAt, x = 0, row = 0;  // row 0 is the bottom one
    const auto put = [&](int index) {
        if (x >= h.width || row >= h.rows) InvalidBitmap();
        reinterpret_cast<QRgb*>(picture.scanLine(int(h.rows - 1 - row)))[x++] = h.palette[size_t(index)];
    };
    // The n-th pixel of a pair of 4-bit indices, or an 8-bit index.
    const auto index = [&](uchar value, qint64 n) {
        return fourBit ? (n % 2 ? value & 0xF : value >> 4) : value;
    };
    while (at + 2 <= bytes.size()) {
        const uchar count = data[at], code = data[at + 1];
        at += 2;
        if (count != 0) {
            for (qint64 n = 0; n < count; ++n) put(index(code, n));
        } else if (code == 0) {  // end of line
            x = 0;
            ++row;
        } else if (code == 1) {  // end of picture
            return picture;
        } else if (code == 2) {  // move right and up
            if (at + 2 > bytes.size()) InvalidBitmap();
            x += data[at];
            row += data[at + 1];
            at += 2;
        } else {  // literal pixels, padded to 16 bits
            const qint64 length = fourBit ? (code + 1) / 2 : code;
            if (at + length > bytes.size()) InvalidBitmap();
            for (qint64 n = 0; n < code; ++n) put(index(data[at + (fourBit ? n / 2 : n)], n));
            at += (length + 1) & ~qint64(1);
        }
    }
    if (row < h.rows) InvalidBitmap();  // cut short
    return picture;
}

}  // namespace

QImage ReadBitmapFile(const QByteArray& bytes) {
    const Header h = ReadHeader(bytes);
    return (h.compression == kRle8 || h.compression == kRle4) ? ReadRunLengthCode(bytes, h) : ReadRows(bytes, h);
}

namespace {

bool LooksLikeBitmap(const QByteArray& bytes) { return bytes.startsWith("BM"); }

QImage ReadBitmap(const QByteArray& bytes, int, QSize*) { return ReadBitmapFile(bytes); }

}  // namespace

const PictureReader kBitmapReader{LooksLikeBitmap, ReadBitmap};

}  // namespace tilora
