// Item names: default names, renaming, look-up and index access.
#include <gtest/gtest.h>

#include "store/Dane.h"

namespace tilora {
namespace {

void AddNamed(TDane& store, const QStringList& names) {
    for (const QString& name : names) store.StoredItems().Add().SetName(name);
}

struct DefaultNameCase {
    QStringList existing;
    QString expected;
};

class DefaultNameTest : public testing::TestWithParam<DefaultNameCase> {};

TEST_P(DefaultNameTest, NewItemTakesSmallestFreeNumber) {
    TDane store;
    AddNamed(store, GetParam().existing);
    EXPECT_EQ(store.StoredItems().Add().Name(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Store, DefaultNameTest,
                         testing::Values(DefaultNameCase{{}, "DaneItem1"},
                                         DefaultNameCase{{"DaneItem1"}, "DaneItem2"},
                                         DefaultNameCase{{"daneitem1"}, "DaneItem2"},
                                         DefaultNameCase{{"DaneItem2"}, "DaneItem1"},
                                         DefaultNameCase{{"DaneItem1", "DaneItem3"}, "DaneItem2"},
                                         DefaultNameCase{{"tlo", "DANEITEM1", "DaneItem2"}, "DaneItem3"}));

TEST(StoreNaming, ConsecutiveNewItemsAreNumberedInOrder) {
    TDane store;
    EXPECT_EQ(store.StoredItems().Add().Name(), "DaneItem1");
    EXPECT_EQ(store.StoredItems().Add().Name(), "DaneItem2");
}

struct RenameCase {
    QString from;
    QString to;
    bool fails;
    QString result;
};

class RenameTest : public testing::TestWithParam<RenameCase> {};

// The store holds "tlo" and "lewo"; the case renames one of them.
TEST_P(RenameTest, RenamesOrRefuses) {
    TDane store;
    AddNamed(store, {"tlo", "lewo"});
    TDaneItem* item = store.FindItem(GetParam().from);
    ASSERT_NE(item, nullptr);
    if (GetParam().fails) {
        try {
            item->SetName(GetParam().to);
            FAIL() << "rename should fail";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8("Taka nazwa danych już istnieje"));
        }
    } else {
        item->SetName(GetParam().to);
    }
    EXPECT_EQ(item->Name(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Store, RenameTest,
                         testing::Values(RenameCase{"tlo", "zamknij", false, "zamknij"},
                                         RenameCase{"tlo", "TLO", false, "tlo"},
                                         RenameCase{"tlo", "LEWO", true, "tlo"},
                                         RenameCase{"lewo", "tlo", true, "lewo"},
                                         RenameCase{"lewo", QString::fromUtf8("żółw"), false, QString::fromUtf8("żółw")}));

TEST(StoreNaming, FindItemIgnoresCaseAndReturnsNullWhenAbsent) {
    TDane empty;
    EXPECT_EQ(empty.FindItem("tlo"), nullptr);

    TDane store;
    AddNamed(store, {"tlo", "lewo"});
    EXPECT_EQ(store.FindItem("TLO"), store.ItemAt(0));
    EXPECT_EQ(store.FindItem("Lewo"), store.ItemAt(1));
    EXPECT_EQ(store.FindItem("prawo"), nullptr);
    EXPECT_EQ(store.FindItem(""), nullptr);
}

TEST(StoreNaming, ItemAtGivesNullOutsideTheItems) {
    TDane store;
    AddNamed(store, {"a", "b"});
    EXPECT_EQ(store.ItemAt(-1), nullptr);
    EXPECT_EQ(store.ItemAt(2), nullptr);
    ASSERT_NE(store.ItemAt(1), nullptr);
    EXPECT_EQ(store.ItemAt(1)->Name(), "b");
    EXPECT_EQ(store.ItemAt(1)->Index(), 1);
}

TEST(StoreNaming, CollectionEditorShowsNames) {
    TDane store;
    AddNamed(store, {"tlo"});
    const TDaneItems& items = store.StoredItems();
    EXPECT_EQ(items.AttrCount(), 1);
    EXPECT_EQ(items.AttrName(0), "Name");
    EXPECT_EQ(items.AttrName(1), "");
    EXPECT_EQ(items.ItemAttr(0, 0), "tlo");
    EXPECT_EQ(items.ItemAttr(1, 0), "");
    EXPECT_EQ(items.ItemAttr(0, 5), "");
}

}  // namespace
}  // namespace tilora
