// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "store/ZlibCodec.h"

#include <zlib.h>

#include <algorithm>

#include "common/LittleEndian.h"
#include "store/StoreConstants.h"
#include "store/StoreError.h"

namespace tilora::store {
namespace {

// zlib is asked for at most this many bytes per call, and the result grows by
// at least this much at a time while bytes arrive.
constexpr int kChunkSize = 16 * 1024;

StoreError CorruptStream(const QString& detail) { return StoreError(detail); }

// Ends the inflate stream however the decoding leaves.
struct InflateGuard {
    z_stream* stream;
    ~InflateGuard() { inflateEnd(stream); }
};

// Inflates into out[0 .. capacity) until it is full or the stream ends;
// returns the number of bytes produced. Throws for invalid or cut-off data.
qsizetype InflateSome(z_stream& zs, char* out, qsizetype capacity, bool& ended) {
    qsizetype produced = 0;
    while (produced < capacity && !ended) {
        const uInt room = uInt(std::min<qsizetype>(capacity - produced, kChunkSize));
        zs.next_out = reinterpret_cast<Bytef*>(out + produced);
        zs.avail_out = room;
        const int result = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (result == Z_STREAM_END)
            ended = true;
        else if (result == Z_BUF_ERROR)
            throw CorruptStream(QStringLiteral("the stream is cut off"));
        else if (result != Z_OK)
            throw CorruptStream(zs.msg ? QString::fromLatin1(zs.msg) : QStringLiteral("zlib error %1").arg(result));
    }
    return produced;
}

}  // namespace

QByteArray DeflatePrefixed(const QByteArray& plain, int level) {
    const QByteArray input = Int32Le(qint32(plain.size())) + plain;
    z_stream zs{};
    if (deflateInit(&zs, level) != Z_OK) throw StoreError(QStringLiteral("zlib could not start compressing"));
    QByteArray output(qsizetype(deflateBound(&zs, uLong(input.size()))), Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    zs.avail_in = uInt(input.size());
    zs.next_out = reinterpret_cast<Bytef*>(output.data());
    zs.avail_out = uInt(output.size());
    const int result = deflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    deflateEnd(&zs);
    if (result != Z_STREAM_END) throw StoreError(QStringLiteral("zlib could not compress the item"));
    output.truncate(qsizetype(produced));
    return output;
}

QByteArray InflatePrefixed(const QByteArray& stored) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw StoreError(QStringLiteral("zlib could not start decompressing"));
    InflateGuard guard{&zs};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.constData()));
    zs.avail_in = uInt(stored.size());
    bool ended = false;

    char prefix[kLengthPrefixSize];
    if (InflateSome(zs, prefix, kLengthPrefixSize, ended) < kLengthPrefixSize)
        throw CorruptStream(QStringLiteral("it is too short to hold its length"));
    const qint32 length = ReadInt32Le(prefix);
    if (length < 0) throw CorruptStream(QStringLiteral("it announces a negative length %1").arg(length));
    if (length > kMaxCompressedPlainBytes)
        throw CorruptStream(QStringLiteral("it announces %1 plain bytes, more than the %2 an item may hold compressed")
                                .arg(length)
                                .arg(kMaxCompressedPlainBytes));

    // Grow the result as bytes arrive rather than trusting the announced
    // length with one large allocation.
    QByteArray plain;
    while (plain.size() < length && !ended) {
        const qsizetype had = plain.size();
        const qsizetype grow = std::min<qsizetype>(length - had, std::max<qsizetype>(had, kChunkSize));
        plain.resize(had + grow);
        plain.resize(had + InflateSome(zs, plain.data() + had, grow, ended));
    }
    if (plain.size() < length)
        throw CorruptStream(QStringLiteral("it holds %1 of the %2 bytes it announces").arg(plain.size()).arg(length));

    // The stream must end right there, and cleanly (its checksum is verified
    // at the end): a stream that inflates further is refused at its first
    // extra byte, however much more it would give.
    char extra;
    while (!ended)
        if (InflateSome(zs, &extra, 1, ended) > 0)
            throw CorruptStream(QStringLiteral("it inflates to more than the %1 bytes it announces").arg(length));
    return plain;
}

}  // namespace tilora::store
