#pragma once
// Small helpers shared by the store tests.
#include <QBuffer>
#include <QByteArray>

#include "common/LittleEndian.h"
#include "store/Dane.h"

namespace tilora::testdata {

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

inline void Load(TDaneItem& item, const QByteArray& plain) {
    QBuffer source;
    source.setData(plain);
    source.open(QIODevice::ReadOnly);
    item.LoadFromStream(&source);
}

inline QByteArray Saved(TDaneItem& item) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    item.SaveToStream(&out);
    return out.data();
}

// An item added to the store with the given name, compression and plain bytes.
inline TDaneItem& AddItem(TDane& store, const QString& name, TCompressionLevel level, const QByteArray& plain) {
    TDaneItem& item = store.StoredItems().Add();
    item.SetName(name);
    item.SetCompression(level);
    Load(item, plain);
    return item;
}

// A container of `count` one-byte plain items named as the tool names them,
// DaneItem1, DaneItem2, ..., built field by field without the writer.
inline QByteArray DefaultNamedContainer(int count) {
    QByteArray out("TDNE");
    AppendLe<quint16>(out, 1);
    AppendLe<quint16>(out, quint16(count));
    for (int i = 1; i <= count; ++i) {
        const QByteArray name = "DaneItem" + QByteArray::number(i);
        out.append(char(TCompressionLevel::clNone));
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

}  // namespace tilora::testdata
