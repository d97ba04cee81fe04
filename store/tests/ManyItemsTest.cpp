// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A container with as many items as the format allows loads completely and
// keeps the naming rules; how quickly it loads is measured in the benchmarks.
#include <gtest/gtest.h>

#include "store/StoreContainer.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

constexpr int kMostItems = 65535;

TEST(StoreManyItems, FullContainerLoadsWithEveryNameAndItsBytes) {
    const QByteArray container = testkit::DefaultNamedContainer(kMostItems);
    Store store;
    ReadStoreContainer(container, store);
    ASSERT_EQ(store.StoredItems().Count(), kMostItems);
    EXPECT_EQ(store.ItemAt(0)->Name(), "DaneItem1");
    EXPECT_EQ(store.ItemAt(kMostItems - 1)->Name(), "DaneItem65535");
    const StoreItem* middle = store.FindItem("daneitem40000");
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->Index(), 39999);
    EXPECT_EQ(middle->StoredForm(), QByteArray(1, char(40000)));
    EXPECT_EQ(WriteStoreContainer(store), container);
    EXPECT_EQ(store.StoredItems().Add().Name(), "DaneItem65536");
}

TEST(StoreManyItems, RepeatedNameAtTheFarEndIsRefused) {
    QByteArray container = testkit::DefaultNamedContainer(kMostItems);
    container.replace("DaneItem65535", "DANEITEM12345");
    Store store;
    try {
        ReadStoreContainer(container, store);
        FAIL() << "accepted";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.Text().contains("item 65534 repeats the name \"DANEITEM12345\" of item 12344")) << e.Text().toStdString();
    }
    EXPECT_EQ(store.StoredItems().Count(), 0);
}

}  // namespace
}  // namespace tilora
