#include "base/encoding.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/path.h"
#include "base/program.h"
#include "base/string_list.h"
#include "base/text.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(Text, PlainCaseRulesFoldOnlyAscii) {
    EXPECT_EQ(UpperCase(L"straße é"), L"STRAßE é");
    EXPECT_FALSE(SameText(L"É", L"é"));
    EXPECT_LT(CompareText(L"ab", L"ABC"), 0);
    EXPECT_GT(CompareText(L"b", L"ABC"), 0);
}

TEST(Text, ReplacingNeverLooksAtItsOwnOutput) {
    EXPECT_EQ(ReplaceAllText(L"%S1 and %s1", L"%s1", L"<%s1>"), L"<%s1> and <%s1>");
    EXPECT_EQ(ReplaceAll(L"abc", L"", L"x"), L"abc");
}

TEST(Text, SplitsAndTrims) {
    EXPECT_EQ(Split(L",a,,b,", L','), (TTexts{L"", L"a", L"", L"b", L""}));
    EXPECT_EQ(Split(L"", L','), TTexts{});
    EXPECT_EQ(SplitLines(L"a\r\n\nb\rc\r\n"), (TTexts{L"a", L"", L"b", L"c"}));
    EXPECT_EQ(Trim(L"\t a b\r\n"), L"a b");
    EXPECT_EQ(SplitCommandLine(LR"(a.exe  /DIR="C:\A B\" "" x)"), (TTexts{L"a.exe", LR"(/DIR=C:\A B\)", L"", L"x"}));
}

TEST(Format, FillsWhatItCanAndLeavesTheRest) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%s is %d%%", L"Vexo is -42%"},        {L"%1:.4d %0:s %d", L"-0042 Vexo -42"},
        {L"[%6s][%-5d]", L"[  Vexo][-42  ]"},    {L"%.2S", L"Ve"},
        {L"%s %d %s %9:s", L"Vexo -42 %s %9:s"}, {L"%d %n %*s %s", L"%d %n %*s Vexo"},
        {L"%2000000000s", L"%2000000000s"},      {L"100%", L"100%"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Format(pattern, L"Vexo", -42), expected);
}

TEST(Numbers, ParsesWholeTextsWithinRange) {
    const std::pair<const wchar_t*, std::optional<int>> cases[] = {
        {L" +12", 12},       {L"-2147483648", INT32_MIN},
        {L"2147483648", {}}, {L"$FFFFFFFF", -1},
        {L"0x1f", 31},       {L"$100000000", {}},
        {L"12 ", {}},        {L"1a", {}},
        {L"-", {}},          {L"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseInt(text), expected) << text;
    EXPECT_EQ(ParseInt64(L"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseInt64(L"18446744073709551617"), std::nullopt);
    EXPECT_EQ(HexToBytes(L"0aFf"), (TBytes{10, 255}));
    EXPECT_EQ(HexToBytes(L"0g"), std::nullopt);
}

TEST(Encoding, FollowsTheByteOrderMark) {
    for (const TBytes& file :
         {TBytes{0xFF, 0xFE, 0x2F, 0x04}, {0xFE, 0xFF, 0x04, 0x2F}, {0xEF, 0xBB, 0xBF, 0xD0, 0xAF}})
        EXPECT_EQ(DecodeTextFile(file), L"Я");
    EXPECT_EQ(DecodeTextFile(TBytes{0xDF}, 1251), L"Я");
    EXPECT_EQ(EncodeTextFile(L"Я"), (TBytes{0xFF, 0xFE, 0x2F, 0x04}));
    EXPECT_EQ(ToUtf8(L"\U0001F3A5"), "\xF0\x9F\x8E\xA5");
}

TEST(StringList, KeepsNamedValues) {
    TStringList list = TStringList::FromText(L"plain\nName=a=b\nOther=1");
    EXPECT_EQ(list.Value(L"NAME"), L"a=b");
    list.SetValue(L"other", L"");
    list.SetValue(L"New", L"2");
    EXPECT_EQ(list.Text(), L"plain\r\nName=a=b\r\nNew=2\r\n");
}

TEST(Path, KnowsDrivesRootsAndShares) {
    EXPECT_EQ(ExtractFileDrive(LR"(\\server\share\a)"), LR"(\\server\share)");
    EXPECT_EQ(ExtractFileDir(LR"(C:\a.txt)"), LR"(C:\)");
    EXPECT_EQ(ExtractFileDir(LR"(C:\a\b)"), LR"(C:\a)");
    EXPECT_EQ(ExtractFileName(L"C:a.txt"), L"a.txt");
    EXPECT_EQ(ExtractFileExt(LR"(C:\a.b\c)"), L"");
}

} // namespace
} // namespace vexo
