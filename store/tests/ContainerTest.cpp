// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The store container: exact layout, round trip, and refusal of every kind of
// malformed container without touching the store.
#include <gtest/gtest.h>

#include <QtEndian>

#include "store/StoreContainer.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

using testkit::AddItem;
using testkit::SampleBytes;
using testkit::Saved;

// Builds container bytes field by field, independently of the writer.
class Bytes {
public:
    // Each method returns the object itself, so that a container can be written as one chain in
    // field order.
    Bytes& Raw(const QByteArray& bytes) { m_out += bytes; return *this; }
    Bytes& U8(quint8 v) { m_out += char(v); return *this; }
    Bytes& U16(quint16 v) { char b[2]; qToLittleEndian(v, b); m_out.append(b, 2); return *this; }
    Bytes& I32(qint32 v) { char b[4]; qToLittleEndian(v, b); m_out.append(b, 4); return *this; }
    // The length counts UTF-8 bytes, not characters: "łódź" has 4 letters but is written with
    // length 7.
    Bytes& Text(const QString& s) { const QByteArray u = s.toUtf8(); return U16(quint16(u.size())).Raw(u); }
    // Writes one item record. With a one-letter name and an empty file name, the fields before the
    // stored form take 1 + 4 + 3 + 2 + 4 + 4 = 18 bytes, which is useful for working out the
    // offsets expected below.
    Bytes& Item(quint8 compression, qint32 tag, const QString& name, const QString& fileName, qint32 fileSize,
                const QByteArray& stored) {
        return U8(compression).I32(tag).Text(name).Text(fileName).I32(fileSize).I32(qint32(stored.size())).Raw(stored);
    }
    QByteArray Out() const { return m_out; }

private:
    QByteArray m_out;
};

// The header is 4 bytes of magic, 2 of version and 2 of item count, so the first item starts at
// offset 8.
Bytes Header(quint16 count) { return Bytes().Raw("TDNE").U16(1).U16(count); }

// A two-item container: "tlo" kept plain and "lewo.bmp" with an empty stored form.
QByteArray SmallContainer() {
    // The second item covers the edge values: a negative tag, a name outside ASCII, an empty file
    // name and no stored bytes.
    return Header(2)
        .Item(0, 7, "tlo", "tlo.bmp", 5, "hello")
        .Item(3, -1, QString::fromUtf8("łódź"), "", 0, "")
        .Out();
}

TEST(StoreContainer, WritesTheDocumentedLayout) {
    Store store;
    StoreItem& plain = AddItem(store, "tlo", CompressionLevel::None, "hello");
    plain.SetTag(7);
    store.SetLoading(true);
    plain.SetFileName("tlo.bmp");
    plain.SetFileSize(5);
    StoreItem& empty = store.StoredItems().Add();
    empty.SetName(QString::fromUtf8("łódź"));
    empty.SetCompression(CompressionLevel::Max);
    empty.SetTag(-1);
    store.SetLoading(false);

    // Compared as hex so that a mismatch prints readable bytes.
    EXPECT_EQ(WriteStoreContainer(store).toHex(' '), SmallContainer().toHex(' '));
    // A store without items still gives a complete container: the 8 header bytes with count 0.
    EXPECT_EQ(WriteStoreContainer(Store()), Header(0).Out());
}

TEST(StoreContainer, ReadsEveryFieldAsItComes) {
    Store store;
    ReadStoreContainer(SmallContainer(), store);
    EXPECT_FALSE(store.IsLoading());
    ASSERT_EQ(store.StoredItems().Count(), 2);
    const StoreItem& first = *store.ItemAt(0);
    EXPECT_EQ(first.Name(), "tlo");
    EXPECT_EQ(first.FileName(), "tlo.bmp");
    EXPECT_EQ(first.FileSize(), 5);
    EXPECT_EQ(first.Tag(), 7);
    EXPECT_EQ(first.Compression(), CompressionLevel::None);
    EXPECT_EQ(first.StoredForm(), "hello");
    const StoreItem& second = *store.ItemAt(1);
    EXPECT_EQ(second.Name(), QString::fromUtf8("łódź"));
    EXPECT_EQ(second.Compression(), CompressionLevel::Max);
    EXPECT_EQ(second.Tag(), -1);
    // A stored form of length 0 reads back as an item that holds nothing, though its level and tag
    // are kept.
    EXPECT_FALSE(second.HasStoredItem());
}

TEST(StoreContainer, RoundTripKeepsItemsAndReplacesTheOldOnes) {
    Store source;
    AddItem(source, "maska", CompressionLevel::Max, SampleBytes(13110));
    AddItem(source, "szybka", CompressionLevel::Fastest, SampleBytes(999)).SetTag(3);
    AddItem(source, "zwykla", CompressionLevel::Default, SampleBytes(4000));
    // An item with a default name and no bytes has to survive the trip as well.
    source.StoredItems().Add();
    const QByteArray container = WriteStoreContainer(source);

    Store copy;
    // This item must be gone afterwards, as reading replaces the collection instead of adding to
    // it.
    AddItem(copy, "old", CompressionLevel::None, "x");
    ReadStoreContainer(container, copy);
    ASSERT_EQ(copy.StoredItems().Count(), 4);
    EXPECT_EQ(copy.FindItem("old"), nullptr);
    for (int i = 0; i < 4; ++i) {
        const StoreItem& a = *source.ItemAt(i);
        StoreItem& b = *copy.ItemAt(i);
        EXPECT_EQ(b.Name(), a.Name());
        EXPECT_EQ(b.Tag(), a.Tag());
        EXPECT_EQ(b.FileSize(), a.FileSize());
        EXPECT_EQ(b.Compression(), a.Compression());
        EXPECT_EQ(b.StoredForm(), a.StoredForm());
    }
    // Written again before any item is decoded, since GetItemStream below changes the item to its
    // plain form and the bytes would no longer match.
    EXPECT_EQ(WriteStoreContainer(copy), container);
    EXPECT_EQ(copy.ItemAt(0)->FileSize(), 13110);
    EXPECT_EQ(copy.FindItem("MASKA")->GetItemStream().readAll(), SampleBytes(13110));
}

// One broken container and the part of the error text that identifies the check expected to refuse
// it.
struct MalformedCase {
    const char* name;
    QByteArray bytes;
    const char* message;  // a part of the error text, offset included
};

void PrintTo(const MalformedCase& malformed, std::ostream* out) { *out << malformed.name; }

std::vector<MalformedCase> MalformedContainers() {
    const QByteArray good = SmallContainer();
    QByteArray badUtf8 = good;
    // The name of item 0 begins at 8 + 1 + 4 + 2 = 15 and covers bytes 15 to 17, so this spoils
    // its last letter. The expected error still gives 15, the start of the name, not the place of
    // the bad byte.
    badUtf8[17] = char(0xFF);  // first byte of "tlo"
    // An offset in a message is where the field that could not be read or accepted begins. For a
    // repeated name it is the start of the whole item record: 8 header bytes plus the first record
    // of 1 + 4 + 5 + 2 + 4 + 4 = 20 give 28. Items are counted from 0, so a header that counts 3
    // before two records fails at item 2.
    return {
        {"empty", QByteArray(), "truncated: magic needs 4 bytes, 0 left at offset 0"},
        {"wrong_magic", "TDNF" + good.mid(4), "wrong magic, not \"TDNE\" at offset 0"},
        {"version_2", Bytes().Raw("TDNE").U16(2).U16(0).Out(), "unknown format version 2 at offset 4"},
        {"no_count", Bytes().Raw("TDNE").U16(1).U8(0).Out(), "truncated: item count needs 2 bytes, 1 left at offset 6"},
        {"fewer_items_than_counted", Header(3).Out() + good.mid(8), "truncated: item 2 compression needs 1 bytes, 0 left at offset"},
        {"compression_4", Header(1).Item(4, 0, "a", "", 0, "x").Out(), "item 0 has compression 4, above 3 at offset 8"},
        {"negative_length", Header(1).U8(0).I32(0).Text("a").Text("").I32(0).I32(-2).Out(),
         "item 0 has a negative stored form length -2 at offset 22"},
        {"overlong_stored_form", Header(1).U8(0).I32(0).Text("a").Text("").I32(0).I32(9).Raw("abc").Out(),
         "truncated: item 0 stored form needs 9 bytes, 3 left at offset 26"},
        {"overlong_name", Header(1).U8(0).I32(0).U16(50).Raw("abc").Out(), "truncated: item 0 Name needs 50 bytes, 3 left at offset 15"},
        {"left_over", good + "!", "1 bytes left over after the last item at offset"},
        {"duplicate_name", Header(2).Item(0, 0, "Tlo", "", 0, "").Item(0, 0, "tLO", "", 0, "").Out(),
         "item 1 repeats the name \"tLO\" of item 0 at offset 28"},
        {"bad_utf8", badUtf8, "item 0 Name is not valid UTF-8 at offset 15"},
    };
}

class MalformedContainerTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedContainerTest, IsRefusedAndTheStoreKept) {
    Store store;
    AddItem(store, "keep", CompressionLevel::Max, SampleBytes(300));
    // The written container serves as a snapshot of the whole store, to be compared after the
    // refusal.
    const QByteArray before = WriteStoreContainer(store);
    // A try block rather than EXPECT_THROW, because the text of the error is checked too.
    try {
        ReadStoreContainer(GetParam().bytes, store);
        FAIL() << "accepted";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.Text().startsWith("Corrupt store container: ")) << e.Text().toStdString();
        EXPECT_TRUE(e.Text().contains(QString::fromUtf8(GetParam().message))) << e.Text().toStdString();
    }
    // The loading state must be off again on the failure path as well, not only after a successful
    // read.
    EXPECT_FALSE(store.IsLoading());
    EXPECT_EQ(WriteStoreContainer(store), before);
    EXPECT_EQ(Saved(*store.FindItem("keep")), SampleBytes(300));
}

// The case names become parts of test names, hence the underscores instead of spaces.
INSTANTIATE_TEST_SUITE_P(Store, MalformedContainerTest, testing::ValuesIn(MalformedContainers()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreContainer, EveryTruncationIsRefused) {
    Store source;
    AddItem(source, "a", CompressionLevel::Max, SampleBytes(200));
    AddItem(source, "b", CompressionLevel::None, "bytes");
    const QByteArray container = WriteStoreContainer(source);
    // Tries every proper prefix, from no bytes to one byte short of the whole; the full length is
    // left out because it is valid.
    for (qsizetype length = 0; length < container.size(); ++length) {
        Store store;
        EXPECT_THROW(ReadStoreContainer(container.left(length), store), StoreError) << length;
        // Holds even where the cut falls after the complete first item: nothing read so far may
        // stay in the store.
        EXPECT_EQ(store.StoredItems().Count(), 0);
    }
}

// Each item joins the store under a default name and is then renamed to its
// recorded name; a recorded name that differs from that default name only in
// letter case keeps the default's letter case, as any such rename does.
TEST(StoreContainer, RecordedNamesReplaceTheDefaultNamesInOrder) {
    Store store;
    // Item 0 joins as DaneItem1 and becomes "tlo", which frees number 1. Item 1 therefore joins as
    // DaneItem1 too, and "daneitem1" leaves that spelling alone. Item 2 joins as DaneItem2, so
    // "DANEITEM3" is a different name and is taken as written.
    ReadStoreContainer(Header(3).Item(0, 0, "tlo", "", 0, "").Item(0, 0, "daneitem1", "", 0, "").Item(0, 0, "DANEITEM3", "", 0, "").Out(),
                       store);
    EXPECT_EQ(store.ItemAt(0)->Name(), "tlo");
    EXPECT_EQ(store.ItemAt(1)->Name(), "DaneItem1");
    EXPECT_EQ(store.ItemAt(2)->Name(), "DANEITEM3");
    // Renaming item 2 freed number 2, the smallest one left while items 1 and 2 hold 1 and 3.
    EXPECT_EQ(store.StoredItems().Add().Name(), "DaneItem2");
}

TEST(StoreContainer, CorruptStoredFormIsTakenAsItComesAndFailsOnlyWhenRead) {
    Store store;
    // Compression 2 is Default, so these bytes claim to be a zlib stream; reading the container
    // does not try to inflate them.
    ReadStoreContainer(Header(1).Item(2, 0, "zly", "zly.bmp", 100, "not zlib").Out(), store);
    StoreItem& item = *store.FindItem("zly");
    EXPECT_THROW(item.GetItemStream(), StoreError);
    // The failed decode changes neither the stored bytes nor the level.
    EXPECT_EQ(item.StoredForm(), "not zlib");
    EXPECT_EQ(item.Compression(), CompressionLevel::Default);
}

}  // namespace
}  // namespace tilora
