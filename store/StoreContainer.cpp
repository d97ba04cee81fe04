// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "store/StoreContainer.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QtEndian>

#include <limits>
#include <map>
#include <vector>

#include "common/LittleEndian.h"
#include "store/ItemNames.h"
#include "store/StoreConstants.h"

namespace tilora {
namespace {

// One item as the container records it.
struct ItemRecord {
    CompressionLevel compression;
    qint32 tag;
    QString name;
    QString fileName;
    qint32 fileSize;
    // ReadItem puts the prefix back in front of the bytes, because StoreItem::ReadStoredItem
    // expects to read the length itself.
    QByteArray storedItem;  // the whole payload: length prefix and stored form
};

// ReadItem casts a byte to CompressionLevel only after checking it against this, so it must name
// the highest enumerator: 0 to 3 pass, 4 is refused.
constexpr quint8 kLastCompression = quint8(CompressionLevel::Max);

// The item index of the fields in front of the items.
constexpr int kHeader = -1;

// What a read is for ("item 3 Name length"), put into words only when the
// read fails, so that reading many items costs no text.
struct Field {
    int item;
    const char* name;
    // Text() joins it to name without a space, so a suffix brings its own, as " length" does.
    const char* part = "";

    QString Text() const {
        const QString field = QLatin1String(name) + QLatin1String(part);
        return item == kHeader ? field : QStringLiteral("item %1 %2").arg(item).arg(field);
    }
};

// Reads the container front to back; every read names what it reads so that
// an error can say what is wrong and where.
class ContainerReader {
public:
    // Only a reference is kept, so the bytes must outlive the reader.
    explicit ContainerReader(const QByteArray& bytes) : m_bytes(bytes) {}

    qsizetype Offset() const { return m_offset; }
    bool AtEnd() const { return m_offset == m_bytes.size(); }

    // Every read goes through here, and a failed one leaves the offset at the start of the field
    // it wanted. The count must not be negative; ReadItem checks the one signed length before
    // passing it on.
    QByteArray Take(qsizetype count, const Field& what) {
        if (m_bytes.size() - m_offset < count)
            Fail(QStringLiteral("truncated: %1 needs %2 bytes, %3 left").arg(what.Text()).arg(count).arg(m_bytes.size() - m_offset));
        const QByteArray taken = m_bytes.mid(m_offset, count);
        m_offset += count;
        return taken;
    }
    quint8 U8(const Field& what) { return quint8(Take(1, what).at(0)); }
    quint16 U16(const Field& what) { return qFromLittleEndian<quint16>(Take(2, what).constData()); }
    qint32 I32(const Field& what) { return qFromLittleEndian<qint32>(Take(4, what).constData()); }

    QString Text(const Field& what) {
        const quint16 length = U16({what.item, what.name, " length"});
        // Kept because Take moves past the text before it is decoded, and the error should point
        // at the first byte of the text.
        const qsizetype start = m_offset;
        const QByteArray utf8 = Take(length, what);
        // Stateless makes a character cut off at the end of the text an error, instead of being
        // held back for a further call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoding happens in the conversion to QString, so hasError() tells something only
        // after this line.
        const QString text = decoder.decode(utf8);
        if (decoder.hasError()) FailAt(start, QStringLiteral("%1 is not valid UTF-8").arg(what.Text()));
        return text;
    }

    [[noreturn]] void Fail(const QString& problem) const { FailAt(m_offset, problem); }
    [[noreturn]] static void FailAt(qsizetype offset, const QString& problem) {
        throw StoreError(QStringLiteral("Corrupt store container: %1 at offset %2").arg(problem).arg(offset));
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_offset = 0;
};

ItemRecord ReadItem(ContainerReader& in, int index) {
    ItemRecord record;
    const qsizetype compressionOffset = in.Offset();
    const quint8 compression = in.U8({index, "compression"});
    if (compression > kLastCompression)
        ContainerReader::FailAt(compressionOffset, QStringLiteral("item %1 has compression %2, above %3").arg(index).arg(compression).arg(kLastCompression));
    record.compression = CompressionLevel(compression);
    record.tag = in.I32({index, "Tag"});
    record.name = in.Text({index, "Name"});
    record.fileName = in.Text({index, "FileName"});
    record.fileSize = in.I32({index, "FileSize"});

    const qsizetype payloadOffset = in.Offset();
    const qint32 length = in.I32({index, "stored form length"});
    if (length < 0)
        ContainerReader::FailAt(payloadOffset, QStringLiteral("item %1 has a negative stored form length %2").arg(index).arg(length));
    // A length of 5 gives a payload of 9 bytes, and an empty stored form still gives the 4 bytes
    // of its prefix. A length beyond the end of the container fails in Take before anything is
    // copied.
    record.storedItem = Int32Le(length) + in.Take(length, {index, "stored form"});
    return record;
}

std::vector<ItemRecord> ParseContainer(const QByteArray& bytes) {
    ContainerReader in(bytes);
    if (in.Take(store::kContainerMagicSize, {kHeader, "magic"}) != QByteArray(store::kContainerMagic))
        ContainerReader::FailAt(0, QStringLiteral("wrong magic, not \"%1\"").arg(QLatin1String(store::kContainerMagic)));
    const quint16 version = in.U16({kHeader, "format version"});
    // The version is already read by now, so the error steps back its 2 bytes and reports offset
    // 4, just behind the magic.
    if (version != store::kContainerVersion)
        ContainerReader::FailAt(in.Offset() - 2, QStringLiteral("unknown format version %1").arg(version));
    // Being 16 bits wide, the count is at most 65535, which also bounds what reserve asks for when
    // the container is damaged.
    const int count = in.U16({kHeader, "item count"});

    std::vector<ItemRecord> records;
    records.reserve(size_t(count));
    std::map<QString, int, store::NameLess> indexByName;  // the names met so far
    for (int i = 0; i < count; ++i) {
        const qsizetype itemOffset = in.Offset();
        records.push_back(ReadItem(in, i));
        // emplace leaves an existing entry alone and returns it, so the error can name both items:
        // "Logo" as item 0 and "LOGO" as item 2 stop at item 2. Found later, by SetName, a
        // repeated name would throw when the old items are already gone.
        const auto [earlier, isNew] = indexByName.emplace(records.back().name, i);
        if (!isNew)
            ContainerReader::FailAt(itemOffset, QStringLiteral("item %1 repeats the name \"%2\" of item %3").arg(i).arg(records.back().name).arg(earlier->second));
    }
    // A container without items is therefore exactly 8 bytes long: magic, version and count.
    if (!in.AtEnd()) in.Fail(QStringLiteral("%1 bytes left over after the last item").arg(bytes.size() - in.Offset()));
    return records;
}

// Clears the loading state however filling the store ends.
struct LoadingScope {
    Store& store;
    explicit LoadingScope(Store& s) : store(s) { store.SetLoading(true); }
    ~LoadingScope() { store.SetLoading(false); }
};

void AppendText(QByteArray& out, const QString& text, const QString& what) {
    const QByteArray utf8 = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 40000 letters "ó" take 80000 bytes and are
    // refused. Without the check the cast below would wrap, 65536 becoming 0.
    if (utf8.size() > std::numeric_limits<quint16>::max())
        throw StoreError(QStringLiteral("%1 is too long for a store container (%2 UTF-8 bytes)").arg(what).arg(utf8.size()));
    AppendLe<quint16>(out, quint16(utf8.size()));
    out.append(utf8);
}

}  // namespace

void ReadStoreContainer(const QByteArray& bytes, Store& store) {
    // Must stay ahead of Clear: a malformed field throws here, while the store still has its old
    // items.
    const std::vector<ItemRecord> records = ParseContainer(bytes);
    // Must precede the setters below: outside loading, SetFileName and SetFileSize do nothing and
    // SetCompression re-encodes the bytes.
    LoadingScope loading(store);
    StoreItems& items = store.StoredItems();
    items.Clear();
    for (const ItemRecord& record : records) {
        StoreItem& item = items.Add();
        item.SetName(record.name);
        item.SetCompression(record.compression);
        item.SetTag(record.tag);
        item.SetFileName(record.fileName);
        item.SetFileSize(record.fileSize);
        QBuffer payload;
        // QBuffer takes new data only while it is closed, so this comes before open.
        payload.setData(record.storedItem);
        payload.open(QIODevice::ReadOnly);
        // Stores the bytes without inflating them or firing load events; a compressed form that is
        // corrupt inside shows only when the item is decoded.
        item.ReadStoredItem(payload);
    }
}

QByteArray WriteStoreContainer(const Store& store) {
    const StoreItems& items = store.StoredItems();
    if (items.Count() > std::numeric_limits<quint16>::max())
        throw StoreError(QStringLiteral("A store container holds at most %1 items, not %2").arg(std::numeric_limits<quint16>::max()).arg(items.Count()));
    QByteArray out(store::kContainerMagic, store::kContainerMagicSize);
    AppendLe<quint16>(out, store::kContainerVersion);
    AppendLe<quint16>(out, quint16(items.Count()));
    // The fields go out in the order in which ReadItem takes them, so the two must change
    // together.
    for (int i = 0; i < items.Count(); ++i) {
        const StoreItem& item = *items.Item(i);
        out.append(char(item.Compression()));
        out.append(Int32Le(item.Tag()));
        AppendText(out, item.Name(), QStringLiteral("The name of item %1").arg(i));
        AppendText(out, item.FileName(), QStringLiteral("The file name of item %1").arg(i));
        out.append(Int32Le(item.FileSize()));
        // Size() and StoredForm() look at the same buffer, so the length always fits the bytes
        // after it. The stored form is copied as it is, without decoding or save events.
        out.append(Int32Le(item.Size()));
        out.append(item.StoredForm());
    }
    return out;
}

}  // namespace tilora
