// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "store/StoreItem.h"

#include <new>

#include "common/LittleEndian.h"
#include "store/Store.h"
#include "store/StoreConstants.h"
#include "store/ZlibCodec.h"

namespace tilora {
namespace {

int ZlibLevel(CompressionLevel level) {
    switch (level) {
    case CompressionLevel::Fastest: return store::kZlibLevelFastest;
    case CompressionLevel::Max: return store::kZlibLevelMax;
    default: return store::kZlibLevelDefault;
    }
}

void WriteAll(QIODevice& destination, const QByteArray& bytes) {
    if (destination.write(bytes) != bytes.size())
        throw StoreError(QStringLiteral("Could not write the item's bytes: %1").arg(destination.errorString()));
}

// Refuses plain bytes that the form could not hold: a plain form is limited
// by the lengths a container records, a compressed one by what a reader
// agrees to inflate (far below, so its stored form always fits too).
void CheckPlainLength(qint64 length, CompressionLevel level) {
    static_assert(store::kMaxCompressedPlainBytes * 2 < store::kMaxItemBytes);
    const bool plainForm = level == CompressionLevel::None;
    const qint64 limit = plainForm ? store::kMaxItemBytes : store::kMaxCompressedPlainBytes;
    if (length > limit)
        throw StoreError(QStringLiteral("%1 holds at most %2 bytes, not %3")
                             .arg(plainForm ? QStringLiteral("An item") : QStringLiteral("A compressed item"))
                             .arg(limit)
                             .arg(length));
}

}  // namespace

StoreItem::StoreItem(StoreItems* collection) : m_collection(collection) {
    m_stream.open(QIODevice::ReadOnly);
}

StoreItem::~StoreItem() = default;

int StoreItem::Index() const { return m_collection ? m_collection->IndexOf(this) : -1; }

bool StoreItem::IsLoading() const {
    return m_collection && m_collection->Owner() && m_collection->Owner()->IsLoading();
}

void StoreItem::SetName(const QString& name) {
    if (name.compare(m_name, Qt::CaseInsensitive) == 0) return;
    if (!m_collection) {
        m_name = name;
        return;
    }
    // The item itself cannot bear the new name: that case returned above.
    if (m_collection->Find(name)) throw StoreError(QString::fromUtf8(store::kDuplicateNameMessage));
    m_collection->Rename(*this, name);
}

void StoreItem::SetFileName(const QString& fileName) {
    if (IsLoading()) m_fileName = fileName;
}

void StoreItem::SetFileSize(qint32 fileSize) {
    if (IsLoading()) m_fileSize = fileSize;
}

qint32 StoreItem::Size() const { return qint32(m_stream.size()); }


void StoreItem::SetStoredForm(const QByteArray& bytes) {
    m_stream.close();
    m_stream.setData(bytes);
    m_stream.open(QIODevice::ReadOnly);
}

bool StoreItem::StoreFrom(QIODevice* source) {
    if (!source || source->size() == 0) {
        SetStoredForm({});
        return false;
    }
    if (!source->isReadable()) throw StoreError(QStringLiteral("The item's source cannot be read"));
    source->seek(0);
    if (onBeforeLoad) onBeforeLoad(*this, *source);

    // A plain form is the whole source from its start; a compressed one is
    // read from wherever the handler left the source.
    const bool plainForm = m_compression == CompressionLevel::None;
    if (plainForm) source->seek(0);
    const qint64 length = source->size();
    CheckPlainLength(length, m_compression);  // before a byte is read
    const QByteArray plain = source->read(length);
    // A source that yields fewer bytes than its size (a handler moved its
    // position, a file could not be read) would give a cut or lying form.
    if (plain.size() != length)
        throw StoreError(QStringLiteral("The item's source gave %1 of its %2 bytes").arg(plain.size()).arg(length));
    if (plainForm) {
        SetStoredForm(plain);
        return true;
    }
    SetStoredForm(store::DeflatePrefixed(plain, ZlibLevel(m_compression)));
    m_fileSize = qint32(length);
    return true;
}

void StoreItem::LoadFromStream(QIODevice* source) {
    if (StoreFrom(source) && onAfterLoad) onAfterLoad(*this);
}

QByteArray StoreItem::Decoded() const {
    try {
        return store::InflatePrefixed(StoredForm());
    } catch (const StoreError& e) {
        throw StoreError(QStringLiteral("The item \"%1\" cannot be decoded: %2").arg(m_name, e.Text()));
    } catch (const std::bad_alloc&) {
        throw StoreError(QStringLiteral("The item \"%1\" cannot be decoded: not enough memory").arg(m_name));
    }
}

void StoreItem::SaveToStream(QIODevice* destination) {
    if (!destination) return;
    m_stream.seek(0);
    if (onBeforeSave) onBeforeSave(*this, *destination);
    if (m_compression != CompressionLevel::None && HasStoredItem())
        WriteAll(*destination, Decoded());
    else
        WriteAll(*destination, StoredForm());
    if (onAfterSave) onAfterSave(*this);
}

void StoreItem::SetCompression(CompressionLevel level) {
    if (IsLoading()) {
        m_compression = level;
        return;
    }
    if (level == m_compression) return;

    QBuffer plain;
    plain.open(QIODevice::ReadWrite);
    SaveToStream(&plain);
    const CompressionLevel previous = m_compression;
    m_compression = level;
    bool stored = false;
    try {
        stored = StoreFrom(&plain);
    } catch (...) {
        // The bytes are untouched until the new form is complete.
        m_compression = previous;
        throw;
    }
    if (stored && onAfterLoad) onAfterLoad(*this);
}

QBuffer& StoreItem::GetItemStream() {
    // While loading, writing Compression only records it, which would label
    // compressed bytes as plain.
    if (IsLoading())
        throw StoreError(QStringLiteral("The item %1 cannot be read while its store is loading").arg(m_name));
    SetCompression(CompressionLevel::None);
    m_stream.seek(0);
    return m_stream;
}

void StoreItem::ReadStoredItem(QIODevice& payload) {
    const QByteArray prefix = payload.read(store::kLengthPrefixSize);
    if (prefix.size() != store::kLengthPrefixSize)
        throw StoreError(QStringLiteral("The stored item is too short to hold its length"));
    const qint32 length = ReadInt32Le(prefix.constData());
    if (length < 0) throw StoreError(QStringLiteral("The stored item announces a negative length %1").arg(length));
    // A damaged length must not make us reserve memory for bytes that are not there.
    if (!payload.isSequential() && payload.bytesAvailable() < length)
        throw StoreError(QStringLiteral("The stored item holds %1 of the %2 bytes it announces").arg(payload.bytesAvailable()).arg(length));
    const QByteArray bytes = payload.read(length);
    if (bytes.size() != length)
        throw StoreError(QStringLiteral("The stored item holds %1 of the %2 bytes it announces").arg(bytes.size()).arg(length));
    SetStoredForm(bytes);
}

void StoreItem::WriteStoredItem(QIODevice& payload) const {
    WriteAll(payload, Int32Le(Size()) + StoredForm());
}

void StoreItem::CopyItemTo(StoreItem& destination) const {
    if (&destination == this) return;
    destination.m_tag = m_tag;
    destination.m_fileName = m_fileName;
    destination.m_fileSize = m_fileSize;
    destination.m_compression = m_compression;
    destination.SetStoredForm(StoredForm());
}

}  // namespace tilora
