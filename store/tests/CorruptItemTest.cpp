// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A corrupt stored form fails with StoreError and leaves the item as it was.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QtEndian>

#include "store/Store.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

using testkit::Load;
using testkit::SampleBytes;

using testkit::ZlibOf;

// A valid zlib stream (level 9) of the given input.
QByteArray Zlib(const QByteArray& input) {
    // Passed in as the room available and overwritten by compress2 with the size used.
    uLongf length = compressBound(uLong(input.size()));
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(input.constData()),
              uLong(input.size()), 9);
    out.truncate(qsizetype(length));
    return out;
}

// Zero bytes that a bomb's small stream inflates to beyond its announced length.
constexpr qint64 kBombZeros = qint64(64) * 1024 * 1024;

// A stored form that cannot be decoded, with a short text saying what is wrong with it.
struct CorruptCase {
    const char* what;
    QByteArray stored;
};

void PrintTo(const CorruptCase& corrupt, std::ostream* out) { *out << corrupt.what; }

std::vector<CorruptCase> CorruptForms() {
    // The arguments are the announced length and the bytes that really follow it; an optional
    // third one appends that many zero bytes. Here both lengths are 2000, so the form is valid and
    // the cases below break it.
    const QByteArray good = ZlibOf(2000, SampleBytes(2000));
    QByteArray badChecksum = good;
    // A zlib stream ends in a 4-byte Adler-32 checksum. Changing its last byte leaves all the
    // plain bytes intact, so only the check at the end of the stream can notice; XOR with a
    // nonzero value is sure to change it.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 0x55);
    // Dropping 4 bytes removes exactly the checksum: all 2000 bytes inflate, but the stream never
    // reports its end. "ab" is valid zlib but inflates to 2 bytes, fewer than the 4 of the length
    // prefix. The 2001-byte case is the smallest possible excess, a single byte.
    return {
        {"not zlib", QByteArray("plain text, not a zlib stream")},
        {"cut off", good.left(good.size() / 2)},
        {"no trailer", good.left(good.size() - 4)},
        {"bad checksum", badChecksum},
        {"fewer bytes than announced", ZlibOf(3000, SampleBytes(2000))},
        {"negative length", ZlibOf(-5, QByteArray())},
        {"too short for a length", Zlib("ab")},
        {"more bytes than announced", ZlibOf(2000, SampleBytes(2001))},
        {"bomb beyond the announced length", ZlibOf(16, SampleBytes(16), kBombZeros)},
        {"announces more than an item may hold compressed", ZlibOf(qint32(testkit::kCompressedItemLimit + 1), SampleBytes(2000))},
    };
}

class CorruptItemTest : public testing::TestWithParam<CorruptCase> {
protected:
    // An item holding the corrupt form under clMax, as a container read gives it.
    StoreItem& CorruptItem() {
        StoreItem& item = m_store.StoredItems().Add();
        m_store.SetLoading(true);
        item.SetCompression(CompressionLevel::Max);
        item.SetFileSize(2000);
        QBuffer payload;
        payload.open(QIODevice::ReadWrite);
        // ReadStoredItem expects a 32-bit little-endian byte count before the stored form. This
        // count is correct, so the damage lies in the form alone.
        QByteArray length(4, Qt::Uninitialized);
        qToLittleEndian<qint32>(qint32(GetParam().stored.size()), length.data());
        payload.write(length + GetParam().stored);
        // Writing left the position at the end; reading has to start at the count.
        payload.seek(0);
        item.ReadStoredItem(payload);
        m_store.SetLoading(false);
        return item;
    }
    // The form, level and file size must survive together, since the stored bytes can only be
    // interpreted with the level they belong to.
    void ExpectUnchanged(const StoreItem& item) {
        EXPECT_EQ(item.StoredForm(), GetParam().stored);
        EXPECT_EQ(item.Compression(), CompressionLevel::Max);
        EXPECT_EQ(item.FileSize(), 2000);
    }
    Store m_store;
};

// One item goes through all the paths in turn, so each later failure also shows that the earlier
// ones left no half-decoded result behind.
TEST_P(CorruptItemTest, EveryDecodingPathFailsAndKeepsTheItem) {
    StoreItem& item = CorruptItem();
    EXPECT_THROW(item.GetItemStream(), StoreError);
    ExpectUnchanged(item);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_THROW(item.SaveToStream(&out), StoreError);
    // The failure must come before any output: a caller's device gets no partial data.
    EXPECT_EQ(out.size(), 0);
    ExpectUnchanged(item);

    // Max is not in the list because the item already has that level; each of these changes needs
    // the plain bytes and so has to decode first.
    for (CompressionLevel level : {CompressionLevel::None, CompressionLevel::Fastest, CompressionLevel::Default}) {
        EXPECT_THROW(item.SetCompression(level), StoreError);
        ExpectUnchanged(item);
    }
}

// Test names cannot contain spaces, so the descriptions get underscores.
INSTANTIATE_TEST_SUITE_P(Store, CorruptItemTest, testing::ValuesIn(CorruptForms()),
                         [](const auto& info) { return QString(info.param.what).replace(' ', '_').toStdString(); });

struct OversizeCase {
    const char* what;
    QByteArray stored;
    QString reason;  // what the error says after naming the item
};

void PrintTo(const OversizeCase& oversize, std::ostream* out) { *out << oversize.what; }

std::vector<OversizeCase> OversizeForms() {
    const QString limit = QString::number(testkit::kCompressedItemLimit);
    // The bomb announces 16 bytes, gives them and is stopped at byte 17. The second form is
    // refused on its announced length, one above the limit, before any content is inflated. The
    // third announces exactly the limit, which passes that check, and fails when its stream ends
    // after 2000 bytes.
    return {
        {"bomb", ZlibOf(16, SampleBytes(16), kBombZeros), "it inflates to more than the 16 bytes it announces"},
        {"announced_beyond_the_limit", ZlibOf(qint32(testkit::kCompressedItemLimit + 1), {}, kBombZeros),
         "it announces " + QString::number(testkit::kCompressedItemLimit + 1) + " plain bytes, more than the " + limit},
        {"largest_announcement_taken_as_it_comes", ZlibOf(qint32(testkit::kCompressedItemLimit), SampleBytes(2000)),
         "it holds 2000 of the " + limit + " bytes it announces"},
    };
}

class OversizeItemTest : public testing::TestWithParam<OversizeCase> {};

// The error names the item and says why, and nothing was allocated for what
// the form announces.
TEST_P(OversizeItemTest, ErrorNamesTheItem) {
    Store store;
    StoreItem& item = store.StoredItems().Add();
    item.SetName("bomba");
    store.SetLoading(true);
    QBuffer payload;
    // setData leaves the buffer at its start, so no seek is needed before reading.
    payload.setData(Int32Le(qint32(GetParam().stored.size())) + GetParam().stored);
    payload.open(QIODevice::ReadOnly);
    item.ReadStoredItem(payload);
    store.SetLoading(false);
    try {
        item.GetItemStream();
        FAIL() << "decoded";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.Text().startsWith("The item \"bomba\" cannot be decoded: ")) << e.Text().toStdString();
        // The reason comes from the decoder, and the item's name is put before it; both parts have
        // to reach the caller.
        EXPECT_TRUE(e.Text().contains(GetParam().reason)) << e.Text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Store, OversizeItemTest, testing::ValuesIn(OversizeForms()),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(StoreReEncoding, FailingLoadHandlerLeavesFormAndCompression) {
    Store store;
    StoreItem& item = testkit::AddItem(store, "a", CompressionLevel::Max, SampleBytes(900));
    const QByteArray stored = item.StoredForm();
    // Changing the level stores the bytes anew through the load path, so this handler runs inside
    // SetCompression and its exception comes out of that call.
    item.onBeforeLoad = [](StoreItem&, QIODevice&) { throw StoreError("refused"); };
    EXPECT_THROW(item.SetCompression(CompressionLevel::None), StoreError);
    // The new level must not be recorded before the new form exists; otherwise the old zlib bytes
    // would be taken for plain ones.
    EXPECT_EQ(item.Compression(), CompressionLevel::Max);
    EXPECT_EQ(item.StoredForm(), stored);
}

TEST(StoreReEncoding, SourceReadAheadByAHandlerIsRefused) {
    Store store;
    StoreItem& item = testkit::AddItem(store, "a", CompressionLevel::Default, "keep me");
    const QByteArray stored = item.StoredForm();
    // The handler receives the very device that is about to be loaded and reads it to the end, so
    // the 100 expected bytes are gone when the item asks for them. The load must fail instead of
    // storing an empty or short item.
    item.onBeforeLoad = [](StoreItem&, QIODevice& source) { source.readAll(); };
    EXPECT_THROW(Load(item, SampleBytes(100)), StoreError);
    EXPECT_EQ(item.StoredForm(), stored);
}

}  // namespace
}  // namespace tilora
