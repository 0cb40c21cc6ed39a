/*
 * Checks the order, the handling of duplicates and the removal notices of the containers for keys
 * and for lines of text. Each test fills a container of its own and compares returned positions or
 * the whole list, so a changed sort order or a wrongly kept duplicate shows at once. The modes are
 * switched on lists that already hold items, because they must take effect there as well.
 */
#include "imaging/containers/hash.h"
#include "imaging/containers/pointer_quick.h"
#include "imaging/containers/string_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexo {
namespace {

TEST(PointerQuick, SortsSignedKeysAndFollowsItsDuplicatesMode) {
    TPointerQuick list;
    list.Add(255);
    EXPECT_EQ(list.Add(-1), 0U);
    // The default mode ignores the repeat and answers with the place of the item already there.
    EXPECT_EQ(list.Add(255), 1U);
    EXPECT_EQ(list.Count(), 2U);
    EXPECT_THROW(list.Key(2), EListError);

    list.Duplicates = TDuplicates::dupError;
    try {
        list.Add(255);
        ADD_FAILURE();
    } catch (const EListError& error) {
        EXPECT_EQ(error.Message(), L"List does not allow duplicates ($0FF)");
    }
    // Key and data together make a duplicate, so 255 with other data gets in even in this mode,
    // after its equal.
    EXPECT_EQ(list.Add(255, 7), 2U);

    list.Duplicates = TDuplicates::dupAccept;
    EXPECT_EQ(list.Add(-1), 0U);
    EXPECT_EQ(list.Count(), 4U);
}

TEST(PointerQuick, ReportsEveryItemThatLeaves) {
    std::vector<int> deleted;
    {
        TPointerQuick list;
        list.OnDelete = [&](const TPointerQuick::TItem& item) { deleted.push_back(item.Data); };
        list.Add(5, 1);
        list.Add(5, 2);
        EXPECT_EQ(list.Remove(5, 3), std::nullopt);
        // The item still in the list when the block ends is reported by the destructor, after the
        // one removed by hand. The Remove before this finds nothing and reports nothing.
        EXPECT_EQ(list.Remove(5, 2), 1U);
    }
    EXPECT_EQ(deleted, (std::vector{2, 1}));
}

TEST(Hash, KeepsEqualKeysApartByTheirData) {
    int removed = 0;
    TPointerHash<int, int> hash(512);
    hash.OnRemove = [&](int, int& data) { removed += data; };
    hash.Add(5, 1);
    hash.Add(5, 10);
    // 517 is 512 + 5, so it meets key 5 in a table of 512 that places keys by their remainder.
    hash.Add(517, 100);
    EXPECT_TRUE(hash.Remove(5, 10));
    EXPECT_FALSE(hash.Remove(5, 10));
    EXPECT_EQ(hash.ValueOf(5), 1);
    EXPECT_EQ(hash.ValueOf(517), 100);
    EXPECT_EQ(hash.ValueOf(6, -1), -1);
    hash.Clear();
    EXPECT_EQ(removed, 111);
    EXPECT_EQ(HashOf(L"ab"), 0x1E6U);
}

TEST(StringListEx, KeepsTheLinesThatCaseNoLongerTellsApart) {
    TStringListEx list(true);
    list.SetCaseSensitive(true);
    list.SetLines({L"b", L"a", L"B", L"A"});
    EXPECT_EQ(list.Lines(), (TTexts{L"A", L"B", L"a", L"b"}));
    list.SetCaseSensitive(false);
    EXPECT_EQ(list.Lines(), (TTexts{L"A", L"a", L"B", L"b"}));
    // With case ignored "B" and "b" are equal, and the first of the two is found.
    EXPECT_EQ(list.IndexOf(L"b"), 2U);
    list.Add(L"a");
    EXPECT_EQ(list.Count(), 4U);
}

TEST(StringValueList, FindsWholeNamesOnly) {
    TStringValueList list;
    list.SetLines({L"colors=1", L"imgalpha=2", L"imgalpha!=3", L"color=4", L"COLOR=5"});
    // COLOR=5 repeats a name in other case, and the first line wins. The exclamation mark sorts
    // before the equals sign, which puts imgalpha!=3 ahead of imgalpha=2.
    EXPECT_EQ(list.Lines(), (TTexts{L"color=4", L"colors=1", L"imgalpha!=3", L"imgalpha=2"}));
    EXPECT_EQ(list.Value(L"Color"), L"4");
    EXPECT_EQ(list.Value(L"imgalpha"), L"2");
    EXPECT_EQ(list.Value(L"imgalpha!"), L"3");
    EXPECT_FALSE(list.HasName(L"colo"));
    list.SetCaseSensitive(true);
    EXPECT_FALSE(list.HasName(L"Color"));
}

TEST(StringValueList, StaysSortedWhenLinesChange) {
    TStringValueList list;
    list.SetLines({L"a=1", L"b=2", L"c=3"});
    // Put replaces a=1, and the new line moves to its sorted place at the end.
    list.Put(0, L"d=4");
    // SetStringsValue leaves the name with an empty value, while SetValue with an empty value
    // drops the line.
    SetStringsValue(list, L"b", L"");
    list.SetValue(L"c", L"");
    EXPECT_EQ(list.Text(), L"b=\r\nd=4\r\n");
    EXPECT_THROW(list.Put(2, L"e=5"), EListError);
}

} // namespace
} // namespace vexo
