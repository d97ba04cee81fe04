// The plain length an item records only speeds decoding up: a right, wrong or
// missing record gives the same bytes, and the same error for a bad stream.
#include <gtest/gtest.h>

#include "store/StoreError.h"
#include "store/ZlibCodec.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

using testdata::SampleBytes;
using testdata::ZlibOf;

// Records around the true plain length n, none, and beyond what an item may hold.
std::vector<qint64> RecordsAround(qint64 n) {
    return {n, n - 1, n + 1, 0, -1, n * 2 + 7, testdata::kCompressedItemLimit + 1};
}

TEST(ZlibCodec, AnyRecordedLengthGivesTheSamePlainBytes) {
    for (const int size : {0, 1, 2000, 300000}) {
        const QByteArray plain = SampleBytes(size);
        const QByteArray stored = ZlibOf(size, plain);
        for (const qint64 record : RecordsAround(size))
            EXPECT_EQ(store::InflatePrefixed(stored, record), plain) << size << " bytes recorded as " << record;
    }
}

std::string ErrorOf(const QByteArray& stored, qint64 record) {
    try {
        store::InflatePrefixed(stored, record);
    } catch (const StoreError& e) {
        return e.Text().toStdString();
    }
    return "decoded";
}

TEST(ZlibCodec, AnyRecordedLengthGivesTheSameErrorForABadStream) {
    const QByteArray good = ZlibOf(2000, SampleBytes(2000));
    QByteArray badChecksum = good;
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 0x55);
    const struct {
        const char* what;
        QByteArray stored;
        qint64 plain;  // what a record that matches the bytes would say
    } cases[] = {
        {"cut off", good.left(good.size() / 2), 2000},
        {"bad checksum", badChecksum, 2000},
        {"fewer bytes than announced", ZlibOf(3000, SampleBytes(2000)), 2000},
        {"more bytes than announced", ZlibOf(2000, SampleBytes(2001)), 2001},
        {"negative length", ZlibOf(-5, QByteArray()), 0},
    };
    for (const auto& c : cases) {
        const std::string expected = ErrorOf(c.stored, -1);  // no record: zlib's path alone
        EXPECT_NE(expected, "decoded") << c.what;
        for (const qint64 record : RecordsAround(c.plain))
            EXPECT_EQ(ErrorOf(c.stored, record), expected) << c.what << ", recorded as " << record;
    }
}

}  // namespace
}  // namespace tilora
