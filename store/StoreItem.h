// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// One item of the named data store: the whole content of one file, kept
// either as it is or zlib-compressed, with its name and event handlers.
#include <QBuffer>
#include <QString>

#include <functional>

#include "store/StoreError.h"

namespace tilora {

// How an item keeps its bytes; the value is what containers record.
enum class CompressionLevel : quint8 { None, Fastest, Default, Max };

class StoreItems;

class StoreItem {
public:
    using ItemEvent = std::function<void(StoreItem& item)>;
    using ItemStreamEvent = std::function<void(StoreItem& item, QIODevice& stream)>;

    StoreItem(const StoreItem&) = delete;
    StoreItem& operator=(const StoreItem&) = delete;
    ~StoreItem();

    // Event handlers; none is set on a new item. onDestroy also fires while
    // the store itself is destroyed, so it must not throw.
    ItemEvent onCreate;
    ItemEvent onDestroy;
    ItemStreamEvent onBeforeLoad;  // receives the source, rewound to 0
    ItemStreamEvent onBeforeSave;  // receives the destination
    ItemEvent onAfterLoad;
    ItemEvent onAfterSave;

    CompressionLevel Compression() const { return m_compression; }
    // While the store loads, only records the value. Otherwise re-encodes the
    // bytes into the new form (BeforeSave, AfterSave, BeforeLoad, AfterLoad);
    // a corrupt stored form throws StoreError and nothing changes.
    void SetCompression(CompressionLevel level);

    qint32 Tag() const { return m_tag; }
    void SetTag(qint32 tag) { m_tag = tag; }

    const QString& Name() const { return m_name; }
    // Renames; throws StoreError "Taka nazwa danych już istnieje" when another
    // item of the store bears the name (letter case ignored). A change of
    // letter case alone keeps the old name.
    void SetName(const QString& name);

    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName);  // effective only while loading

    qint32 FileSize() const { return m_fileSize; }
    void SetFileSize(qint32 fileSize);  // effective only while loading

    // Length of the stored form.
    qint32 Size() const;

    int Index() const;
    StoreItems* Collection() const { return m_collection; }

    // The item's own read-only buffer holding the plain bytes, at position 0.
    // The first call decodes the item in place (Compression becomes None);
    // later calls only rewind. Throws StoreError for a corrupt stored form
    // and while the store is loading.
    QBuffer& GetItemStream();

    // Writes the plain bytes at the destination's current position.
    void SaveToStream(QIODevice* destination);
    // Replaces the bytes by the source's whole content, stored according to
    // Compression; an empty or missing source empties the item.
    void LoadFromStream(QIODevice* source);

    // The stored form exactly as the item holds it.
    const QByteArray& StoredForm() const { return m_stream.data(); }

    // The "StoredItem" payload: 32-bit little-endian length N, then the N
    // bytes of the stored form. It is worth writing only when HasStoredItem().
    void ReadStoredItem(QIODevice& payload);
    void WriteStoredItem(QIODevice& payload) const;
    bool HasStoredItem() const { return !StoredForm().isEmpty(); }

    // Copies Tag, FileName, FileSize, Compression and the stored form (not
    // Name, which must stay unique) into another item.
    void CopyItemTo(StoreItem& destination) const;

private:
    friend class StoreItems;
    explicit StoreItem(StoreItems* collection);

    bool IsLoading() const;
    // Encodes the source into a new stored form; commits only on success.
    // Returns false when the source was empty (no events fire then).
    bool StoreFrom(QIODevice* source);
    void SetStoredForm(const QByteArray& bytes);
    // The plain bytes of a compressed stored form.
    QByteArray Decoded() const;

    StoreItems* m_collection;
    qint32 m_tag = 0;
    QString m_name;
    QString m_fileName;
    qint32 m_fileSize = 0;
    QBuffer m_stream;
    CompressionLevel m_compression = CompressionLevel::Default;
};

}  // namespace tilora
