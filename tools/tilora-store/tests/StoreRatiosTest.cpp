// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// How well a store compresses, as the tool's `list` writes it.
#include <gtest/gtest.h>

#include "store/tests/StoreTestData.h"
#include "tools/tilora-store/StoreRatios.h"

namespace tilora::tool {
namespace {

using testkit::AddItem;
using testkit::Load;
using testkit::SampleBytes;

// Records FileName/FileSize the way a container read does.
void Record(Store& store, StoreItem& item, const QString& fileName, qint32 fileSize) {
    store.SetLoading(true);
    item.SetFileName(fileName);
    item.SetFileSize(fileSize);
    store.SetLoading(false);
}

TEST(StoreRatios, APlainItemKeepsItsRecordedFileSize) {
    Store store;
    StoreItem& item = store.StoredItems().Add();
    Record(store, item, "tlo.bmp", 26888);
    item.SetCompression(CompressionLevel::None);
    Load(item, SampleBytes(23287));
    EXPECT_EQ(item.FileSize(), 26888);
    EXPECT_EQ(ItemRatio(item), "86.61%");
}

TEST(StoreRatios, AWholeOfZeroGivesHundredWithoutDecimals) {
    Store store;
    EXPECT_EQ(StoreRatio(store), "100%");
    StoreItem& item = AddItem(store, "a", CompressionLevel::None, SampleBytes(10));
    EXPECT_EQ(item.FileSize(), 0);
    EXPECT_EQ(ItemRatio(item), "100%");
    EXPECT_EQ(StoreRatio(store), "100%");
}

TEST(StoreRatios, EqualSizesGiveHundredWithDecimals) {
    Store store;
    StoreItem& item = AddItem(store, "a", CompressionLevel::None, SampleBytes(400));
    Record(store, item, "a.bmp", 400);
    EXPECT_EQ(ItemRatio(item), "100.00%");
}

TEST(StoreRatios, TheStoreSumsItsItems) {
    Store store;
    StoreItem& packed = AddItem(store, "a", CompressionLevel::Max, QByteArray(10000, 'x'));
    StoreItem& plain = AddItem(store, "b", CompressionLevel::None, SampleBytes(300));
    Record(store, plain, "b.bmp", 300);
    EXPECT_EQ(OriginalSize(store), 10300);
    EXPECT_EQ(StoredSize(store), packed.Size() + 300);
    EXPECT_EQ(StoreRatio(store), QString::number((packed.Size() + 300) * 100.0 / 10300, 'f', 2) + '%');
}

}  // namespace
}  // namespace tilora::tool
