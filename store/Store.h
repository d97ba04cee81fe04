#pragma once
// The named data store: an ordered list of named items, each the whole
// content of one file, kept either as it is or zlib-compressed. Readers look
// an item up with Store::FindItem and read its plain bytes through
// StoreItem::GetItemStream; the writing side (LoadFromStream, renaming,
// re-encoding) is used when stores are filled.
#include <QBuffer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "store/ItemNames.h"
#include "store/StoreError.h"

namespace tilora {

// How an item keeps its bytes; the value is what containers record.
enum class CompressionLevel : quint8 { None, Fastest, Default, Max };

class Store;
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
    // Size as a percentage of FileSize ("100%" when FileSize is 0).
    QString Ratio() const;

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

// The ordered collection of a store's items; it owns them.
class StoreItems {
public:
    explicit StoreItems(Store* owner = nullptr);
    StoreItems(const StoreItems&) = delete;
    StoreItems& operator=(const StoreItems&) = delete;
    ~StoreItems();

    Store* Owner() const { return m_owner; }
    int Count() const { return int(m_items.size()); }
    // The item at index (0 <= index < Count()); nullptr otherwise.
    StoreItem* Item(int index) const;
    // The item whose name equals `name` ignoring case; nullptr if none.
    StoreItem* Find(const QString& name) const { return m_names.Find(name); }
    int IndexOf(const StoreItem* item) const;

    // Adds an item with the smallest free default name "DaneItem<n>"; onCreate,
    // when given, becomes its onCreate handler and fires once it is set up.
    StoreItem& Add(const StoreItem::ItemEvent& onCreate = {});
    // Removes and frees one item; its onDestroy fires after it has left.
    void Delete(int index);
    void Clear();

    // Replaces all items by copies (CopyItemTo) of the source's items, each
    // under a default name. Assigning a collection to itself changes nothing.
    void Assign(const StoreItems& source);

    // The collection editor's view: one attribute, "Name".
    int AttrCount() const;
    QString AttrName(int attribute) const;
    QString ItemAttr(int attribute, int itemIndex) const;

private:
    friend class StoreItem;
    // Gives the item the name, which no other item bears.
    void Rename(StoreItem& item, const QString& name);

    Store* m_owner;
    std::vector<std::unique_ptr<StoreItem>> m_items;
    store::ItemNameIndex m_names;
};

// The store. Its owner (a window) frees it through Qt's parent ownership.
class Store : public QObject {
    Q_OBJECT
public:
    explicit Store(QObject* owner = nullptr);
    ~Store() override;

    // The first item whose name equals `name` ignoring case; nullptr if none.
    StoreItem* FindItem(const QString& name) const;
    // The item at index; nullptr outside 0 .. count - 1.
    StoreItem* ItemAt(int index) const;

    // Sums over the items, 64-bit so that they cannot overflow.
    qint64 OriginalSize() const;  // the items' FileSize
    qint64 Size() const;          // the items' Size
    // Size as a percentage of OriginalSize ("100%" when OriginalSize is 0).
    QString Ratio() const;

    StoreItems& StoredItems() { return m_items; }
    const StoreItems& StoredItems() const { return m_items; }
    void SetStoredItems(const StoreItems& items) { m_items.Assign(items); }

    // While loading, items take Compression, FileName and FileSize as given,
    // without re-encoding.
    void SetLoading(bool loading) { m_loading = loading; }
    bool IsLoading() const { return m_loading; }

private:
    StoreItems m_items;
    bool m_loading = false;
};

}  // namespace tilora
