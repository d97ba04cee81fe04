// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The compressed form read back: its plain bytes, or what is wrong with it.
#include <gtest/gtest.h>

#include "store/StoreError.h"
#include "store/ZlibCodec.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

using testkit::SampleBytes;
using testkit::ZlibOf;

TEST(ZlibCodec, GivesThePlainBytesOfWhatItDeflates) {
    // Size 0 matters because even empty content is stored with its length prefix.
    for (const int size : {0, 1, 2000, 300000}) {
        const QByteArray plain = SampleBytes(size);
        // Level 1 is zlib's fastest, -1 its default and 9 its strongest; reading back must not
        // depend on which one was used.
        for (const int level : {1, -1, 9})
            EXPECT_EQ(store::InflatePrefixed(store::DeflatePrefixed(plain, level)), plain) << size << " bytes";
        EXPECT_EQ(store::InflatePrefixed(ZlibOf(size, plain)), plain) << size << " bytes, deflated in pieces";
    }
}

// Returns "decoded" on success, so a bad stream that is accepted shows up as a mismatch with the
// expected text.
std::string ErrorOf(const QByteArray& stored) {
    try {
        store::InflatePrefixed(stored);
    } catch (const StoreError& e) {
        return e.Text().toStdString();
    }
    return "decoded";
}

TEST(ZlibCodec, SaysWhatIsWrongWithABadStream) {
    const QByteArray good = ZlibOf(2000, SampleBytes(2000));
    QByteArray badChecksum = good;
    // A zlib stream ends with the checksum of its plain bytes. Changing the last byte leaves the
    // compressed data intact, so only the final check can fail.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 0x55);
    const struct {
        const char* what;
        QByteArray stored;
        std::string error;
    } cases[] = {
        {"cut off", good.left(good.size() / 2), "the stream is cut off"},
        {"bad checksum", badChecksum, "incorrect data check"},
        {"fewer bytes than announced", ZlibOf(3000, SampleBytes(2000)), "it holds 2000 of the 3000 bytes it announces"},
        {"more bytes than announced", ZlibOf(2000, SampleBytes(2001)), "it inflates to more than the 2000 bytes it announces"},
        {"negative length", ZlibOf(-5, QByteArray()), "it announces a negative length -5"},
    };
    // The announced length excludes its own four bytes: with 3000 announced and 2000 present, the
    // message says 2000 of 3000. The opposite case is just one byte over, 2001 against 2000.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.stored), c.error) << c.what;
}

}  // namespace
}  // namespace tilora
