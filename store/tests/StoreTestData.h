// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Small helpers shared by the store tests.
#include <QBuffer>
#include <QByteArray>
#include <zlib.h>

#include <algorithm>

#include "common/LittleEndian.h"
#include "store/Store.h"

namespace tilora::testkit {

// The store format's limits as promised, written out: the tests decide by
// these numbers, never by the product's own constants.
inline constexpr qint64 kItemLimit = 2147483647;                // bytes an item holds: 2^31 - 1
inline constexpr qint64 kCompressedItemLimit = 268435456;        // plain bytes of a compressed item: 256 MiB

// Deterministic bytes that compress somewhat, like picture data.
inline QByteArray SampleBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = char((i % 64 < 40) ? (i / 7) & 0xFF : (state >> 16) & 0xFF);
    }
    return bytes;
}

inline void Load(StoreItem& item, const QByteArray& plain) {
    QBuffer source;
    source.setData(plain);
    source.open(QIODevice::ReadOnly);
    item.LoadFromStream(&source);
}

inline QByteArray Saved(StoreItem& item) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    item.SaveToStream(&out);
    return out.data();
}

// An item added to the store with the given name, compression and plain bytes.
inline StoreItem& AddItem(Store& store, const QString& name, CompressionLevel level, const QByteArray& plain) {
    StoreItem& item = store.StoredItems().Add();
    item.SetName(name);
    item.SetCompression(level);
    Load(item, plain);
    return item;
}

// A zlib stream (level 9) whose content is the length prefix `declared`, then
// `bytes`, then `zeros` zero bytes: a prefix that may lie, and a tail that
// lets a small stream inflate to any size, as a hostile file would hold them.
inline QByteArray ZlibOf(qint32 declared, const QByteArray& bytes, qint64 zeros = 0) {
    constexpr int kLevel = 9;
    constexpr qsizetype kChunk = 1 << 20;
    z_stream zs{};
    deflateInit(&zs, kLevel);
    QByteArray out;
    const auto feed = [&](const QByteArray& input, int flush) {
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        zs.avail_in = uInt(input.size());
        QByteArray buffer(kChunk, Qt::Uninitialized);
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buffer.data());
            zs.avail_out = uInt(buffer.size());
            deflate(&zs, flush);
            out.append(buffer.constData(), buffer.size() - zs.avail_out);
        } while (zs.avail_out == 0);
    };
    feed(Int32Le(declared) + bytes, Z_NO_FLUSH);
    const QByteArray zeroChunk(kChunk, '\0');
    for (qint64 left = zeros; left > 0; left -= kChunk) feed(zeroChunk.left(std::min(left, kChunk)), Z_NO_FLUSH);
    feed({}, Z_FINISH);
    deflateEnd(&zs);
    return out;
}

// A container of `count` one-byte plain items named as the tool names them,
// DaneItem1, DaneItem2, ..., built field by field without the writer.
inline QByteArray DefaultNamedContainer(int count) {
    QByteArray out("TDNE");
    AppendLe<quint16>(out, 1);
    AppendLe<quint16>(out, quint16(count));
    for (int i = 1; i <= count; ++i) {
        const QByteArray name = "DaneItem" + QByteArray::number(i);
        out.append(char(CompressionLevel::None));
        AppendLe<qint32>(out, 0);  // Tag
        AppendLe<quint16>(out, quint16(name.size()));
        out.append(name);
        AppendLe<quint16>(out, 0);  // no FileName
        AppendLe<qint32>(out, 1);   // FileSize
        AppendLe<qint32>(out, 1);   // stored form length
        out.append(char(i));
    }
    return out;
}

}  // namespace tilora::testkit
