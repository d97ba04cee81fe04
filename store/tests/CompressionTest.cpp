// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Storing, re-encoding and decoding item bytes at every compression level.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QtEndian>

#include <ostream>
#include <string>

#include "store/Store.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

using testkit::Load;
using testkit::SampleBytes;
using testkit::Saved;

// zlib's one-call compression of (32-bit little-endian length + bytes).
QByteArray Compress2Prefixed(const QByteArray& plain, int level) {
    QByteArray input(4, Qt::Uninitialized);
    qToLittleEndian<qint32>(qint32(plain.size()), input.data());
    input += plain;
    // compressBound gives the worst-case size; compress2 then overwrites length with the size
    // really used, which the truncate below relies on.
    uLongf length = compressBound(uLong(input.size()));
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(input.constData()),
                        uLong(input.size()), level),
              Z_OK);
    out.truncate(qsizetype(length));
    return out;
}

// One row of the level table: what to set on the item and what its stored form must then look
// like.
struct LevelCase {
    const char* name;
    CompressionLevel level;
    int zlibLevel;          // -2: stored plain
    QByteArray header;      // first bytes of the stored form
};

// GoogleTest picks this overload up by argument type, so a failing case prints its name instead of
// its raw bytes.
void PrintTo(const LevelCase& level, std::ostream* out) { *out << level.name; }

class LevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelTest, StoresAsZlibAtItsLevelAndReadsBack) {
    const QByteArray plain = SampleBytes(13110);
    Store store;
    StoreItem& item = store.StoredItems().Add();
    item.SetCompression(GetParam().level);
    Load(item, plain);

    if (GetParam().zlibLevel == -2) {
        EXPECT_EQ(item.StoredForm(), plain);
        // FileSize stays 0 for an item loaded without compression; the compressed levels record
        // the plain size there.
        EXPECT_EQ(item.FileSize(), 0);
    } else {
        EXPECT_EQ(item.StoredForm(), Compress2Prefixed(plain, GetParam().zlibLevel));
        EXPECT_EQ(item.FileSize(), 13110);
    }
    EXPECT_TRUE(item.StoredForm().startsWith(GetParam().header));
    EXPECT_EQ(item.Size(), item.StoredForm().size());
    // Saving is checked before GetItemStream, because that call turns the item into its plain
    // form: afterwards Compression is None and Size is the full 13110 bytes.
    EXPECT_EQ(Saved(item), plain);

    QBuffer& stream = item.GetItemStream();
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.readAll(), plain);
    EXPECT_EQ(item.Compression(), CompressionLevel::None);
    EXPECT_EQ(item.Size(), 13110);
}

// The level -1 is zlib's own default (Z_DEFAULT_COMPRESSION). The header bytes are the two-byte
// zlib header, whose second byte differs with the level.
INSTANTIATE_TEST_SUITE_P(Store, LevelTest,
                         testing::Values(LevelCase{"clNone", CompressionLevel::None, -2, ""},
                                         LevelCase{"clFastest", CompressionLevel::Fastest, 1, "\x78\x01"},
                                         LevelCase{"clDefault", CompressionLevel::Default, -1, "\x78\x9C"},
                                         LevelCase{"clMax", CompressionLevel::Max, 9, "\x78\xDA"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreCompression, ReEncodingVisitsEveryLevelAndKeepsTheBytes) {
    const QByteArray plain = SampleBytes(5000);
    Store store;
    StoreItem& item = store.StoredItems().Add();
    Load(item, plain);
    // The order covers each kind of change: compressed to plain (Max to None), plain to compressed
    // (None to Fastest) and compressed to compressed (Fastest to Default).
    for (CompressionLevel level : {CompressionLevel::Max, CompressionLevel::None, CompressionLevel::Fastest,
                                    CompressionLevel::Default, CompressionLevel::None}) {
        item.SetCompression(level);
        EXPECT_EQ(item.Compression(), level);
        EXPECT_EQ(Saved(item), plain);
    }
}

TEST(StoreCompression, GetItemStreamDecodesOnceThenRewinds) {
    const QByteArray plain = SampleBytes(3000);
    Store store;
    StoreItem& item = store.StoredItems().Add();
    Load(item, plain);
    int decodes = 0;
    // Decoding fires onBeforeSave, so counting that event counts the decodes.
    item.onBeforeSave = [&](StoreItem&, QIODevice&) { ++decodes; };

    QBuffer& first = item.GetItemStream();
    // Moves the position to 100, so that the next call has something to rewind.
    first.read(100);
    QBuffer& second = item.GetItemStream();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.pos(), 0);
    EXPECT_EQ(second.readAll(), plain);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(item.FileSize(), 3000);
}

// An empty source and a null one both count as "no bytes": the item is emptied, and neither load
// handler fires.
TEST(StoreCompression, EmptySourceEmptiesTheItemWithoutEvents) {
    Store store;
    StoreItem& item = store.StoredItems().Add();
    Load(item, SampleBytes(100));
    int events = 0;
    item.onBeforeLoad = [&](StoreItem&, QIODevice&) { ++events; };
    item.onAfterLoad = [&](StoreItem&) { ++events; };

    Load(item, {});
    EXPECT_EQ(item.Size(), 0);
    // Only the bytes go; FileSize keeps the value from the earlier load of 100 bytes.
    EXPECT_EQ(item.FileSize(), 100);
    item.LoadFromStream(nullptr);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(item.GetItemStream().size(), 0);
}

// Says it holds `size` bytes but gives none: enough to see whether a size
// gets past an item's cap without the bytes themselves. A size that gets
// past it is refused only for the bytes that did not come.
class AnnouncedOnlySource : public QIODevice {
public:
    // The device opens itself, since QIODevice refuses reads on a device that is not open.
    explicit AnnouncedOnlySource(qint64 size) : m_size(size) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return m_size; }

protected:
    // Returning 0 means that no bytes are available, which is not an error as -1 would be; the
    // loader therefore sees a short source.
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
};

// The real cap of a compressed item at its edge, at every compression level;
// the item keeps its bytes either way.
TEST(StoreCompression, TheRealCompressedItemCapHoldsAtItsEdge) {
    const QString cap = QString::number(testkit::kCompressedItemLimit);
    // The first size equals the cap, so it passes the size check and fails only because 0 bytes
    // arrive. The second is one byte more and is refused by the size check itself; the two error
    // texts tell which check fired.
    const struct {
        qint64 size;
        QString error;
    } cases[] = {
        {testkit::kCompressedItemLimit, "The item's source gave 0 of its " + cap + " bytes"},
        {testkit::kCompressedItemLimit + 1, "A compressed item holds at most " + cap + " bytes, not " +
                                                  QString::number(testkit::kCompressedItemLimit + 1)},
    };
    const QByteArray kept = SampleBytes(100);
    for (const CompressionLevel level : {CompressionLevel::Fastest, CompressionLevel::Default, CompressionLevel::Max}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << int(level) << ": " << c.size << " bytes");
            Store store;
            StoreItem& item = store.StoredItems().Add();
            item.SetCompression(level);
            // Loaded after the level is set, so the bytes that have to survive are held in
            // compressed form.
            Load(item, kept);
            AnnouncedOnlySource source(c.size);
            try {
                item.LoadFromStream(&source);
                // ADD_FAILURE does not leave the test, so the remaining sizes and levels still
                // run; FAIL would return at once.
                ADD_FAILURE() << "stored";
            } catch (const StoreError& e) {
                EXPECT_EQ(e.Text().toStdString(), c.error.toStdString());
            }
            // Decoding the item shows that the refused load replaced neither the bytes nor the
            // level needed to read them.
            EXPECT_EQ(item.GetItemStream().readAll(), kept);
        }
    }
}

}  // namespace
}  // namespace tilora
