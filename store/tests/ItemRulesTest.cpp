// Derived values, the loading state, events, copying and the "StoredItem"
// payload of items.
#include <gtest/gtest.h>

#include <QBuffer>

#include "common/DecimalSeparator.h"
#include "store/Dane.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

using testdata::AddItem;
using testdata::Load;
using testdata::SampleBytes;
using testdata::Saved;

// Records FileName/FileSize the way a container read does.
void Record(TDane& store, TDaneItem& item, const QString& fileName, qint32 fileSize) {
    store.SetLoading(true);
    item.SetFileName(fileName);
    item.SetFileSize(fileSize);
    store.SetLoading(false);
}

class RatioTest : public testing::TestWithParam<QChar> {
protected:
    void SetUp() override {
        m_saved = DecimalSeparator();
        SetDecimalSeparator(GetParam());
    }
    void TearDown() override { SetDecimalSeparator(m_saved); }
    QString Text(const char* withDot) const { return QString::fromLatin1(withDot).replace('.', GetParam()); }

private:
    QChar m_saved;
};

TEST_P(RatioTest, PlainItemKeepsItsRecordedFileSize) {
    TDane store;
    TDaneItem& item = store.StoredItems().Add();
    Record(store, item, "tlo.bmp", 26888);
    item.SetCompression(TCompressionLevel::clNone);
    Load(item, SampleBytes(23287));
    EXPECT_EQ(item.FileSize(), 26888);
    EXPECT_EQ(item.Ratio(), Text("86.61%"));
}

TEST_P(RatioTest, WholeOfZeroGivesHundredWithoutDecimals) {
    TDane store;
    EXPECT_EQ(store.Ratio(), "100%");
    TDaneItem& item = AddItem(store, "a", TCompressionLevel::clNone, SampleBytes(10));
    EXPECT_EQ(item.FileSize(), 0);
    EXPECT_EQ(item.Ratio(), "100%");
    EXPECT_EQ(store.Ratio(), "100%");
}

TEST_P(RatioTest, EqualSizesGiveHundredWithDecimals) {
    TDane store;
    TDaneItem& item = AddItem(store, "a", TCompressionLevel::clNone, SampleBytes(400));
    Record(store, item, "a.bmp", 400);
    EXPECT_EQ(item.Ratio(), Text("100.00%"));
}

TEST_P(RatioTest, StoreSumsItsItems) {
    TDane store;
    TDaneItem& packed = AddItem(store, "a", TCompressionLevel::clMax, QByteArray(10000, 'x'));
    TDaneItem& plain = AddItem(store, "b", TCompressionLevel::clNone, SampleBytes(300));
    Record(store, plain, "b.bmp", 300);
    EXPECT_EQ(store.OriginalSize(), 10300);
    EXPECT_EQ(store.Size(), packed.Size() + 300);
    const QString expected = QString::number((packed.Size() + 300) * 100.0 / 10300, 'f', 2).replace('.', GetParam()) + '%';
    EXPECT_EQ(store.Ratio(), expected);
}

INSTANTIATE_TEST_SUITE_P(Store, RatioTest, testing::Values(QChar(','), QChar('.')));

TEST(StoreLoading, FileFieldsChangeOnlyWhileLoading) {
    TDane store;
    TDaneItem& item = AddItem(store, "a", TCompressionLevel::clMax, SampleBytes(500));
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

TEST(StoreLoading, CompressionIsOnlyRecordedWhileLoading) {
    TDane store;
    TDaneItem& item = AddItem(store, "a", TCompressionLevel::clMax, SampleBytes(500));
    const QByteArray stored = item.StoredForm();
    int events = 0;
    item.OnBeforeSave = [&](TDaneItem&, QIODevice&) { ++events; };

    store.SetLoading(true);
    item.SetCompression(TCompressionLevel::clNone);
    EXPECT_EQ(item.Compression(), TCompressionLevel::clNone);
    EXPECT_EQ(item.StoredForm(), stored);
    item.SetCompression(TCompressionLevel::clMax);
    EXPECT_THROW(item.GetItemStream(), StoreError);
    EXPECT_EQ(item.Compression(), TCompressionLevel::clMax);
    store.SetLoading(false);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Saved(item), SampleBytes(500));
}

TEST(StoreEvents, FireInOrderWithTheirStreams) {
    TDane store;
    QStringList log;
    TDaneItem& item = store.StoredItems().Add([&](TDaneItem& created) { log << "Create " + created.Name(); });
    item.OnBeforeLoad = [&](TDaneItem&, QIODevice& s) { log << QString("BeforeLoad %1@%2").arg(s.size()).arg(s.pos()); };
    item.OnAfterLoad = [&](TDaneItem&) { log << "AfterLoad"; };
    item.OnBeforeSave = [&](TDaneItem&, QIODevice& s) { log << QString("BeforeSave @%1").arg(s.pos()); };
    item.OnAfterSave = [&](TDaneItem&) { log << "AfterSave"; };
    item.OnDestroy = [&](TDaneItem& gone) {
        log << QString("Destroy in=%1 size=%2 left=%3").arg(gone.Collection() != nullptr).arg(gone.Size()).arg(store.StoredItems().Count());
    };

    Load(item, SampleBytes(20));
    log << "--";
    item.SetCompression(TCompressionLevel::clDefault);  // current value: nothing
    item.SetCompression(TCompressionLevel::clMax);
    log << "--";
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    out.write("xy");
    item.SaveToStream(&out);
    EXPECT_EQ(out.data(), "xy" + SampleBytes(20));
    log << "--";
    store.StoredItems().Delete(0);

    EXPECT_EQ(log, QStringList({"Create DaneItem1", "BeforeLoad 20@0", "AfterLoad", "--", "BeforeSave @0", "AfterSave",
                                "BeforeLoad 20@0", "AfterLoad", "--", "BeforeSave @2", "AfterSave", "--",
                                "Destroy in=0 size=0 left=0"}));
}

TEST(StoreEvents, ReEncodingAnEmptyItemFiresOnlyTheSaveEvents) {
    TDane store;
    TDaneItem& item = store.StoredItems().Add();
    QStringList log;
    item.OnBeforeLoad = [&](TDaneItem&, QIODevice&) { log << "BeforeLoad"; };
    item.OnAfterLoad = [&](TDaneItem&) { log << "AfterLoad"; };
    item.OnBeforeSave = [&](TDaneItem&, QIODevice&) { log << "BeforeSave"; };
    item.OnAfterSave = [&](TDaneItem&) { log << "AfterSave"; };
    item.SetCompression(TCompressionLevel::clNone);
    EXPECT_EQ(log, QStringList({"BeforeSave", "AfterSave"}));
    EXPECT_EQ(item.Compression(), TCompressionLevel::clNone);
}

TEST(StoreEvents, DestroyingTheStoreFiresOnDestroyOfEveryItem) {
    QStringList gone;
    {
        TDane store;
        for (int i = 0; i < 3; ++i) store.StoredItems().Add().OnDestroy = [&](TDaneItem& item) { gone << item.Name(); };
    }
    gone.sort();
    EXPECT_EQ(gone, QStringList({"DaneItem1", "DaneItem2", "DaneItem3"}));
}

TEST(StoreCopy, CopyKeepsTheStoredFormDecodable) {
    TDane store;
    TDaneItem& source = AddItem(store, "src", TCompressionLevel::clNone, SampleBytes(300));
    source.SetTag(42);
    Record(store, source, "src.bmp", 300);
    TDaneItem& copy = store.StoredItems().Add();
    source.CopyItemTo(copy);
    EXPECT_EQ(copy.Name(), "DaneItem1");
    EXPECT_EQ(copy.Tag(), 42);
    EXPECT_EQ(copy.FileName(), "src.bmp");
    EXPECT_EQ(copy.FileSize(), 300);
    EXPECT_EQ(copy.Compression(), TCompressionLevel::clNone);
    EXPECT_EQ(copy.StoredForm(), source.StoredForm());
    EXPECT_EQ(Saved(copy), SampleBytes(300));
}

TEST(StoreCopy, AssigningStoredItemsReplacesEveryItemByCopies) {
    TDane from;
    AddItem(from, "tlo", TCompressionLevel::clMax, SampleBytes(100)).SetTag(1);
    AddItem(from, "lewo", TCompressionLevel::clNone, SampleBytes(50)).SetTag(2);
    TDane to;
    AddItem(to, "old", TCompressionLevel::clNone, SampleBytes(5));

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
    TDane store;
    TDaneItem& item = AddItem(store, "a", TCompressionLevel::clMax, SampleBytes(700));
    QBuffer payload;
    payload.open(QIODevice::ReadWrite);
    item.WriteStoredItem(payload);
    EXPECT_EQ(payload.size(), item.Size() + 4);
    EXPECT_EQ(payload.data().mid(4), item.StoredForm());

    TDaneItem& other = store.StoredItems().Add();
    other.SetCompression(TCompressionLevel::clMax);
    payload.seek(0);
    other.ReadStoredItem(payload);
    EXPECT_EQ(other.StoredForm(), item.StoredForm());
    EXPECT_EQ(Saved(other), SampleBytes(700));
}

TEST(StorePayload, EmptyItemHasNothingToWrite) {
    TDane store;
    TDaneItem& item = store.StoredItems().Add();
    EXPECT_FALSE(item.HasStoredItem());
    Load(item, SampleBytes(3));
    EXPECT_TRUE(item.HasStoredItem());
}

TEST(StorePayload, BrokenPayloadIsRefusedAndTheItemKept) {
    const QList<QByteArray> payloads = {QByteArray("\x05\x00", 2), QByteArray("\xFF\xFF\xFF\xFF", 4),
                                        QByteArray("\x05\x00\x00\x00" "abc", 7)};
    TDane store;
    TDaneItem& item = AddItem(store, "a", TCompressionLevel::clNone, "keep");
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
