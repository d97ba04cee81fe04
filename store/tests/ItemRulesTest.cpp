// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The loading state, events, copying and the "StoredItem" payload of items.
#include <gtest/gtest.h>

#include <QBuffer>

#include "store/Store.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

using testkit::AddItem;
using testkit::Load;
using testkit::SampleBytes;
using testkit::Saved;

// Records FileName/FileSize the way a container read does.
void Record(Store& store, StoreItem& item, const QString& fileName, qint32 fileSize) {
    // The store's loading flag decides whether the two setters below take effect: with it off they
    // leave the item unchanged. It is switched off again at the end because compression changes
    // and item streams also behave differently while it is on.
    store.SetLoading(true);
    item.SetFileName(fileName);
    item.SetFileSize(fileSize);
    store.SetLoading(false);
}

// The item already holds 500 loaded bytes, so the ignored SetFileSize(7) shows as a size still at
// 500. The same two calls are then repeated with the flag on, and only then do they stick.
TEST(StoreLoading, FileFieldsChangeOnlyWhileLoading) {
    Store store;
    StoreItem& item = AddItem(store, "a", CompressionLevel::Max, SampleBytes(500));
    item.SetFileName("a.bmp");
    item.SetFileSize(7);
    EXPECT_EQ(item.FileName(), "");
    EXPECT_EQ(item.FileSize(), 500);

    store.SetLoading(true);
    EXPECT_TRUE(store.IsLoading());
    item.SetFileName("a.bmp");
    item.SetFileSize(7);
    EXPECT_EQ(item.FileName(), "a.bmp");
    EXPECT_EQ(item.FileSize(), 7);
}

// While loading, SetCompression changes the recorded level and leaves the stored bytes alone,
// since a reader sets level and bytes separately. Outside loading the same call re-encodes the
// item.
TEST(StoreLoading, CompressionIsOnlyRecordedWhileLoading) {
    Store store;
    StoreItem& item = AddItem(store, "a", CompressionLevel::Max, SampleBytes(500));
    const QByteArray stored = item.StoredForm();
    int events = 0;
    item.onBeforeSave = [&](StoreItem&, QIODevice&) { ++events; };

    store.SetLoading(true);
    item.SetCompression(CompressionLevel::None);
    EXPECT_EQ(item.Compression(), CompressionLevel::None);
    EXPECT_EQ(item.StoredForm(), stored);
    // The level has to match the untouched bytes again before loading ends, because the final
    // Saved() decodes them by the recorded level.
    item.SetCompression(CompressionLevel::Max);
    EXPECT_THROW(item.GetItemStream(), StoreError);
    EXPECT_EQ(item.Compression(), CompressionLevel::Max);
    store.SetLoading(false);
    // Checked before Saved(), which itself fires onBeforeSave and would raise the count to 1.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Saved(item), SampleBytes(500));
}

// The log is cut by "--" into one group per action: load, compression change, save, delete. Stream
// sizes and positions are logged so that the test also pins where each stream stands when its
// handler runs.
TEST(StoreEvents, FireInOrderWithTheirStreams) {
    Store store;
    QStringList log;
    // The callback passed to Add runs when the item already has its default name, hence "Create
    // DaneItem1" in the log.
    StoreItem& item = store.StoredItems().Add([&](StoreItem& created) { log << "Create " + created.Name(); });
    item.onBeforeLoad = [&](StoreItem&, QIODevice& s) { log << QString("BeforeLoad %1@%2").arg(s.size()).arg(s.pos()); };
    item.onAfterLoad = [&](StoreItem&) { log << "AfterLoad"; };
    item.onBeforeSave = [&](StoreItem&, QIODevice& s) { log << QString("BeforeSave @%1").arg(s.pos()); };
    item.onAfterSave = [&](StoreItem&) { log << "AfterSave"; };
    // By the time this runs the item has left its collection and dropped its bytes, so a handler
    // can rely on neither: Collection() is null, Size() is 0 and the store counts no items.
    item.onDestroy = [&](StoreItem& gone) {
        log << QString("Destroy in=%1 size=%2 left=%3").arg(gone.Collection() != nullptr).arg(gone.Size()).arg(store.StoredItems().Count());
    };

    Load(item, SampleBytes(20));
    log << "--";
    item.SetCompression(CompressionLevel::Default);  // current value: nothing
    // Re-encoding saves the plain bytes to a stream and loads them back at the new level, so one
    // call fires all four events, with the 20 plain bytes at position 0 for the load.
    item.SetCompression(CompressionLevel::Max);
    log << "--";
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // Two bytes written beforehand show that saving continues at the device's current position
    // instead of rewinding: the handler sees position 2 and "xy" survives.
    out.write("xy");
    item.SaveToStream(&out);
    EXPECT_EQ(out.data(), "xy" + SampleBytes(20));
    log << "--";
    store.StoredItems().Delete(0);

    EXPECT_EQ(log, QStringList({"Create DaneItem1", "BeforeLoad 20@0", "AfterLoad", "--", "BeforeSave @0", "AfterSave",
                                "BeforeLoad 20@0", "AfterLoad", "--", "BeforeSave @2", "AfterSave", "--",
                                "Destroy in=0 size=0 left=0"}));
}

// With no bytes there is nothing to load back, so the load half of re-encoding is skipped, yet the
// new level is still kept.
TEST(StoreEvents, ReEncodingAnEmptyItemFiresOnlyTheSaveEvents) {
    Store store;
    StoreItem& item = store.StoredItems().Add();
    QStringList log;
    item.onBeforeLoad = [&](StoreItem&, QIODevice&) { log << "BeforeLoad"; };
    item.onAfterLoad = [&](StoreItem&) { log << "AfterLoad"; };
    item.onBeforeSave = [&](StoreItem&, QIODevice&) { log << "BeforeSave"; };
    item.onAfterSave = [&](StoreItem&) { log << "AfterSave"; };
    item.SetCompression(CompressionLevel::None);
    EXPECT_EQ(log, QStringList({"BeforeSave", "AfterSave"}));
    EXPECT_EQ(item.Compression(), CompressionLevel::None);
}

TEST(StoreEvents, DestroyingTheStoreFiresOnDestroyOfEveryItem) {
    // Declared outside the inner block because the handlers append to it while the store is being
    // destroyed.
    QStringList gone;
    {
        Store store;
        for (int i = 0; i < 3; ++i) store.StoredItems().Add().onDestroy = [&](StoreItem& item) { gone << item.Name(); };
    }
    // Sorting keeps the test independent of the order in which the store destroys its items.
    gone.sort();
    EXPECT_EQ(gone, QStringList({"DaneItem1", "DaneItem2", "DaneItem3"}));
}

// The copy starts at the default level while the source is stored uncompressed. CopyItemTo must
// therefore carry the level along with the bytes, or Saved() would decode them the wrong way.
TEST(StoreCopy, CopyKeepsTheStoredFormDecodable) {
    Store store;
    StoreItem& source = AddItem(store, "src", CompressionLevel::None, SampleBytes(300));
    source.SetTag(42);
    Record(store, source, "src.bmp", 300);
    StoreItem& copy = store.StoredItems().Add();
    source.CopyItemTo(copy);
    // The name is not copied. Renaming the source to "src" had freed number 1, so the new item
    // took DaneItem1 and keeps it.
    EXPECT_EQ(copy.Name(), "DaneItem1");
    EXPECT_EQ(copy.Tag(), 42);
    EXPECT_EQ(copy.FileName(), "src.bmp");
    EXPECT_EQ(copy.FileSize(), 300);
    EXPECT_EQ(copy.Compression(), CompressionLevel::None);
    EXPECT_EQ(copy.StoredForm(), source.StoredForm());
    EXPECT_EQ(Saved(copy), SampleBytes(300));
}

TEST(StoreCopy, AssigningStoredItemsReplacesEveryItemByCopies) {
    Store from;
    AddItem(from, "tlo", CompressionLevel::Max, SampleBytes(100)).SetTag(1);
    AddItem(from, "lewo", CompressionLevel::None, SampleBytes(50)).SetTag(2);
    Store to;
    AddItem(to, "old", CompressionLevel::None, SampleBytes(5));

    // Assignment drops "old" and adds copies in source order. Names are not carried over, so "tlo"
    // and "lewo" arrive as DaneItem1 and DaneItem2, while tags and bytes follow their items.
    to.SetStoredItems(from.StoredItems());
    ASSERT_EQ(to.StoredItems().Count(), 2);
    EXPECT_EQ(to.FindItem("old"), nullptr);
    EXPECT_EQ(to.ItemAt(0)->Name(), "DaneItem1");
    EXPECT_EQ(to.ItemAt(1)->Name(), "DaneItem2");
    EXPECT_EQ(to.ItemAt(1)->Tag(), 2);
    EXPECT_EQ(Saved(*to.ItemAt(0)), SampleBytes(100));

    to.SetStoredItems(to.StoredItems());  // onto itself: nothing is lost
    EXPECT_EQ(to.StoredItems().Count(), 2);
}

TEST(StorePayload, WritesLengthAndStoredFormAndReadsThemBack) {
    Store store;
    StoreItem& item = AddItem(store, "a", CompressionLevel::Max, SampleBytes(700));
    QBuffer payload;
    payload.open(QIODevice::ReadWrite);
    item.WriteStoredItem(payload);
    // Size() counts stored bytes, not the 700 plain ones; the other 4 are the length in front.
    EXPECT_EQ(payload.size(), item.Size() + 4);
    EXPECT_EQ(payload.data().mid(4), item.StoredForm());

    StoreItem& other = store.StoredItems().Add();
    // The payload holds only a length and the stored form, no level, so the reading item must be
    // set to the writer's level first for its bytes to decode.
    other.SetCompression(CompressionLevel::Max);
    payload.seek(0);
    other.ReadStoredItem(payload);
    EXPECT_EQ(other.StoredForm(), item.StoredForm());
    EXPECT_EQ(Saved(other), SampleBytes(700));
}

TEST(StorePayload, EmptyItemHasNothingToWrite) {
    Store store;
    StoreItem& item = store.StoredItems().Add();
    EXPECT_FALSE(item.HasStoredItem());
    Load(item, SampleBytes(3));
    EXPECT_TRUE(item.HasStoredItem());
}

TEST(StorePayload, BrokenPayloadIsRefusedAndTheItemKept) {
    // In turn: two bytes, too few for the four-byte length; four FF bytes, -1 as a signed 32-bit
    // number; and a length of 5, low byte first, followed by only three bytes. Sizes are passed
    // explicitly because the data contains zero bytes, and "abc" is a separate literal because its
    // letters are hex digits that would otherwise extend the \x00 escape.
    const QList<QByteArray> payloads = {QByteArray("\x05\x00", 2), QByteArray("\xFF\xFF\xFF\xFF", 4),
                                        QByteArray("\x05\x00\x00\x00" "abc", 7)};
    Store store;
    // Without compression the stored form equals the plain bytes, so it can be compared with the
    // literal after each refusal.
    StoreItem& item = AddItem(store, "a", CompressionLevel::None, "keep");
    for (const QByteArray& bytes : payloads) {
        QBuffer payload;
        payload.setData(bytes);
        payload.open(QIODevice::ReadOnly);
        EXPECT_THROW(item.ReadStoredItem(payload), StoreError) << bytes.toHex().constData();
        EXPECT_EQ(item.StoredForm(), "keep");
    }
}

}  // namespace
}  // namespace tilora
