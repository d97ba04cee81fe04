// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Item names: default names, renaming, look-up and index access.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "store/Store.h"

namespace tilora {
namespace {

// Each item first receives a default name from Add and gives it up on renaming, so item order
// follows the list. The names must differ by more than letter case: SetName throws StoreError for
// a name another item holds.
void AddNamed(Store& store, const QStringList& names) {
    for (const QString& name : names) store.StoredItems().Add().SetName(name);
}

// One starting set of names and the name the next new item must get. The name field becomes part
// of the test's name, so it must be unique within its instantiation and use only letters, digits
// and underscores.
struct DefaultNameCase {
    const char* name;
    QStringList existing;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const DefaultNameCase& names, std::ostream* out) { *out << names.name; }

std::string CaseName(const testing::TestParamInfo<DefaultNameCase>& info) { return info.param.name; }

class DefaultNameTest : public testing::TestWithParam<DefaultNameCase> {};

// The new item is added without renaming, so its name shows directly which number the store
// considered free.
TEST_P(DefaultNameTest, NewItemTakesSmallestFreeNumber) {
    Store store;
    AddNamed(store, GetParam().existing);
    EXPECT_EQ(store.StoredItems().Add().Name(), GetParam().expected);
}

// For "gap_between", the first item keeps DaneItem1, the second starts as DaneItem2 and becomes
// DaneItem3, which frees 2 again for the item under test. In "other_names_beside", "tlo" gives 1
// back, the next two items hold 1 and 2, and the answer is 3.
INSTANTIATE_TEST_SUITE_P(Store, DefaultNameTest,
                         testing::Values(DefaultNameCase{"empty_store", {}, "DaneItem1"},
                                         DefaultNameCase{"first_taken", {"DaneItem1"}, "DaneItem2"},
                                         DefaultNameCase{"first_taken_in_lower_case", {"daneitem1"}, "DaneItem2"},
                                         DefaultNameCase{"only_second_taken", {"DaneItem2"}, "DaneItem1"},
                                         DefaultNameCase{"gap_between", {"DaneItem1", "DaneItem3"}, "DaneItem2"},
                                         DefaultNameCase{"other_names_beside", {"tlo", "DANEITEM1", "DaneItem2"}, "DaneItem3"}),
                         CaseName);

// A name that only resembles a default name leaves its number free.
INSTANTIATE_TEST_SUITE_P(LookAlike, DefaultNameTest,
                         testing::Values(DefaultNameCase{"leading_zero", {"DaneItem01"}, "DaneItem1"},
                                         DefaultNameCase{"more_or_less_than_a_number", {"DaneItem1x", "DaneItem", "xDaneItem1"}, "DaneItem1"},
                                         DefaultNameCase{"trailing_space", {"DaneItem1 "}, "DaneItem1"},
                                         DefaultNameCase{"fullwidth_digit", {QString::fromUtf8("DaneItem１")}, "DaneItem1"},
                                         DefaultNameCase{"number_beyond_32_bits", {"DaneItem99999999999", "DaneItem1"}, "DaneItem2"}),
                         CaseName);

// Renames (to an empty `to`: deletions) applied to a store of DaneItem1 .. DaneItem4.
struct ChangeCase {
    const char* name;
    // Applied in order, so a pair may start from a name that an earlier pair produced, as "tlo"
    // does in "renamed_onto_the_next".
    std::vector<std::pair<QString, QString>> changes;
    QString expected;
};

void PrintTo(const ChangeCase& changes, std::ostream* out) { *out << changes.name; }

class DefaultNameAfterChangesTest : public testing::TestWithParam<ChangeCase> {};

// Checks look-up after every single change and the default name only once at the end, so a stale
// entry in the name look-up is reported at the step that left it behind.
TEST_P(DefaultNameAfterChangesTest, FollowsRenamesAndDeletions) {
    Store store;
    for (int i = 0; i < 4; ++i) store.StoredItems().Add();
    for (const auto& [from, to] : GetParam().changes) {
        StoreItem* item = store.FindItem(from);
        ASSERT_NE(item, nullptr) << from.toStdString();
        if (to.isEmpty()) {
            // The index is asked for at the moment of deletion because earlier deletions move the
            // later items down.
            store.StoredItems().Delete(item->Index());
        } else {
            item->SetName(to);
            // The look-up must return the very same object: renaming moves its entry and does not
            // replace the item.
            EXPECT_EQ(store.FindItem(to), item);
        }
        // After a rename that changes only letter case, the old spelling still finds the item, so
        // the check is left out there. A deletion has an empty `to`, which differs from `from`, so
        // its old name is checked.
        if (from.compare(to, Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(store.FindItem(from), nullptr) << from.toStdString();
        }
    }
    EXPECT_EQ(store.StoredItems().Add().Name(), GetParam().expected);
}

// In "gap_filled_by_rename", renaming DaneItem2 frees 2, then DaneItem4 takes 2 as "DANEITEM2" and
// frees 4, so 4 is next. In "renamed_onto_the_next", 1 is freed and 5 taken, which leaves 1 as the
// smallest. "letter_case_only" frees nothing, so the answer is 5.
INSTANTIATE_TEST_SUITE_P(
    Store, DefaultNameAfterChangesTest,
    testing::Values(ChangeCase{"deleted_middle", {{"DaneItem2", ""}}, "DaneItem2"},
                    ChangeCase{"deleted_first_and_last", {{"DaneItem4", ""}, {"DaneItem1", ""}}, "DaneItem1"},
                    ChangeCase{"deleted_last", {{"DaneItem4", ""}}, "DaneItem4"},
                    ChangeCase{"renamed_away", {{"DaneItem3", "tlo"}}, "DaneItem3"},
                    ChangeCase{"renamed_onto_the_next", {{"DaneItem1", "tlo"}, {"tlo", "daneitem5"}}, "DaneItem1"},
                    ChangeCase{"gap_filled_by_rename", {{"DaneItem2", "tlo"}, {"DaneItem4", "DANEITEM2"}}, "DaneItem4"},
                    ChangeCase{"letter_case_only", {{"DaneItem2", "DANEITEM2"}}, "DaneItem5"},
                    ChangeCase{"all_gone", {{"DaneItem1", ""}, {"DaneItem2", ""}, {"DaneItem3", ""}, {"DaneItem4", ""}}, "DaneItem1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The order that indexes names agrees with QString::compare without regard to
// case in every pair, ASCII or not, so equal names are found as equal.
struct OrderCase {
    const char* name;
    QString a, b;
};

void PrintTo(const OrderCase& order, std::ostream* out) { *out << order.name; }

class NameOrderTest : public testing::TestWithParam<OrderCase> {};

// Both directions are tested because an ordered container treats two keys as equal when neither is
// less than the other. For "TLO" and "tlo" compare gives 0, so both calls must return false.
TEST_P(NameOrderTest, AgreesWithCaseInsensitiveCompare) {
    const QString& a = GetParam().a;
    const QString& b = GetParam().b;
    const int compared = a.compare(b, Qt::CaseInsensitive);
    const store::NameLess less;
    EXPECT_EQ(less(a, b), compared < 0);
    EXPECT_EQ(less(b, a), compared > 0);
}

// The pairs aim at places where a shortcut would go wrong. '_' (0x5F) and '[' (0x5B) lie between
// 'A' (0x41) and 'a' (0x61), so they sort before letters only if case is folded downwards. The
// Kelvin sign U+212A folds to an ordinary "k": it must equal "K" and come before "l", although its
// own code is far higher.
INSTANTIATE_TEST_SUITE_P(Store, NameOrderTest,
                         testing::Values(OrderCase{"last_letter", "abc", "ABD"}, OrderCase{"case_only", "TLO", "tlo"},
                                         OrderCase{"underscore_before_letters", "_", "A"},
                                         OrderCase{"bracket_before_letters", "[", "a"},
                                         OrderCase{"case_ignored_before_order", "Zebra", "apple"},
                                         OrderCase{"prefix_first", "abc", "AB"}, OrderCase{"empty_first", "", "a"},
                                         OrderCase{"polish_case_only", QString::fromUtf8("żółw"), QString::fromUtf8("ŻÓŁW")},
                                         OrderCase{"accented_letter", "tlo", QString::fromUtf8("tló")},
                                         OrderCase{"kelvin_sign", QString::fromUtf8("Ktora"), QString::fromUtf8("\u212Atora")},
                                         OrderCase{"kelvin_sign_alone", QString::fromUtf8("\u212A"), "l"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clearing must empty the name look-up and release the numbers along with the items, otherwise the
// next item would be DaneItem4.
TEST(StoreNaming, ClearedStoreStartsNamingAgain) {
    Store store;
    for (int i = 0; i < 3; ++i) store.StoredItems().Add();
    store.StoredItems().Clear();
    EXPECT_EQ(store.FindItem("DaneItem1"), nullptr);
    EXPECT_EQ(store.StoredItems().Add().Name(), "DaneItem1");
}

TEST(StoreNaming, ConsecutiveNewItemsAreNumberedInOrder) {
    Store store;
    EXPECT_EQ(store.StoredItems().Add().Name(), "DaneItem1");
    EXPECT_EQ(store.StoredItems().Add().Name(), "DaneItem2");
}

// The result is the name the item has after the attempt; for a refused rename it is therefore the
// same as `from`.
struct RenameCase {
    const char* name;
    QString from;
    QString to;
    bool fails;
    QString result;
};

void PrintTo(const RenameCase& rename, std::ostream* out) { *out << rename.name; }

class RenameTest : public testing::TestWithParam<RenameCase> {};

// The store holds "tlo" and "lewo"; the case renames one of them.
TEST_P(RenameTest, RenamesOrRefuses) {
    Store store;
    AddNamed(store, {"tlo", "lewo"});
    StoreItem* item = store.FindItem(GetParam().from);
    ASSERT_NE(item, nullptr);
    if (GetParam().fails) {
        // Caught by hand instead of with EXPECT_THROW so that the message can be compared too.
        // FAIL() leaves the test by returning, not by throwing, so the handler below does not
        // swallow it.
        try {
            item->SetName(GetParam().to);
            FAIL() << "rename should fail";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.Text(), QString::fromUtf8("Taka nazwa danych już istnieje"));
        }
    } else {
        item->SetName(GetParam().to);
    }
    // Runs after both branches: a refused rename must leave the old name in place.
    EXPECT_EQ(item->Name(), GetParam().result);
}

// An item's own name in another letter case is no clash, but it changes nothing either: "tlo"
// renamed to "TLO" succeeds and stays "tlo". "LEWO" is refused because the other item holds that
// name in lower case.
INSTANTIATE_TEST_SUITE_P(Store, RenameTest,
                         testing::Values(RenameCase{"free_name", "tlo", "zamknij", false, "zamknij"},
                                         RenameCase{"own_name_in_another_case", "tlo", "TLO", false, "tlo"},
                                         RenameCase{"other_name_in_another_case", "tlo", "LEWO", true, "tlo"},
                                         RenameCase{"other_name", "lewo", "tlo", true, "lewo"},
                                         RenameCase{"polish_letters", "lewo", QString::fromUtf8("żółw"), false, QString::fromUtf8("żółw")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreNaming, FindItemIgnoresCaseAndReturnsNullWhenAbsent) {
    Store empty;
    EXPECT_EQ(empty.FindItem("tlo"), nullptr);

    Store store;
    AddNamed(store, {"tlo", "lewo"});
    EXPECT_EQ(store.FindItem("TLO"), store.ItemAt(0));
    EXPECT_EQ(store.FindItem("Lewo"), store.ItemAt(1));
    EXPECT_EQ(store.FindItem("prawo"), nullptr);
    // An empty name is an ordinary miss and gives null, not an error.
    EXPECT_EQ(store.FindItem(""), nullptr);
}

// Valid indexes run from 0 to Count() - 1. With two items, -1 and 2 lie just outside on either
// side and give null instead of throwing.
TEST(StoreNaming, ItemAtGivesNullOutsideTheItems) {
    Store store;
    AddNamed(store, {"a", "b"});
    EXPECT_EQ(store.ItemAt(-1), nullptr);
    EXPECT_EQ(store.ItemAt(2), nullptr);
    ASSERT_NE(store.ItemAt(1), nullptr);
    EXPECT_EQ(store.ItemAt(1)->Name(), "b");
    EXPECT_EQ(store.ItemAt(1)->Index(), 1);
}

// There is a single attribute, the name. An index out of range, for the attribute or for the item,
// gives an empty string, so callers need no range check of their own.
TEST(StoreNaming, CollectionEditorShowsNames) {
    Store store;
    AddNamed(store, {"tlo"});
    const StoreItems& items = store.StoredItems();
    EXPECT_EQ(items.AttrCount(), 1);
    EXPECT_EQ(items.AttrName(0), "Name");
    EXPECT_EQ(items.AttrName(1), "");
    EXPECT_EQ(items.ItemAttr(0, 0), "tlo");
    EXPECT_EQ(items.ItemAttr(1, 0), "");
    EXPECT_EQ(items.ItemAttr(0, 5), "");
}

}  // namespace
}  // namespace tilora
