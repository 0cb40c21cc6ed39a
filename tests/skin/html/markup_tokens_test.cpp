/*
 * Checks the lowest layer of the markup code, which cuts a string into tokens and reads
 * attributes, colours and font sizes out of tags. Tokens are compared whole, by kind and text. The
 * attribute helpers take the inside of a tag, without its angle brackets.
 */
#include "skin/html/markup_tokens.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using enum TTokenKind;
using TTokens = std::vector<TMarkupToken>;

TEST(MarkupTokens, StripsTagsAndReplacesEntities) {
    // Entity names ignore case and an unknown one stays as written. A tag that is never closed
    // swallows the rest of the text.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a&lt;b&GT;c&nbsp;d", L"a<b>c d"},
        {L"&amp;&quot;&sect;&permil;&REG;&copy;&para;&trade;&euro;&other;", L"&\"§‰®©¶™€&other;"},
        {L"<a href=x>EULA</a> & <nonsense>more<>", L"EULA & more"},
        {L"<#1> and <b><#2></b>", L"#1 and #2"},
        {L"a\r\nb\rc\nd<br/>e", L"a\r\nb\r\nc\nd\r\ne"},
        {L"<p>a</p>b<P>c", L"a\r\nb\r\nc"},
        {L"a<z>hidden</z>", L"ahidden"},
        {L"a<b never closed", L"a"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(StripTags(markup), plain);
}

TEST(MarkupTokens, KnowsTagsByTheirFirstLetters) {
    // Known beginnings decide, so "strong" counts as struck out, and "li" differs from other words
    // in l. The token keeps the tag as it was written.
    const std::pair<std::wstring, TTokenKind> cases[] = {
        {L"b", Bold},          {L"blink", Blink},   {L"/body", ColorEnd},     {L"f size=1", Font},
        {L"li", PlainItem},    {L"lx", MarkedItem}, {L"strong", StrikeOut},   {L"SuP", Superscript},
        {L"/u", UnderlineEnd}, {L"/ul", ListEnd},   {L"/of", OrderedListEnd}, {L"/sub", ScriptEnd},
    };
    for (const auto& [tag, kind] : cases)
        EXPECT_EQ(TokenizeMarkup(L"<" + tag + L">"), (TTokens{{kind, tag}})) << tag;
}

TEST(MarkupTokens, MarksAcceleratorsUnlessAnAmpersandStandsAlone) {
    EXPECT_EQ(TokenizeMarkup(L"a&bc&amp;d", true), (TTokens{{Text, L"a"}, {Accelerator, L"b"}, {Text, L"c&d"}}));
    // One ampersand before a blank switches the marking off for the whole text, so even the one
    // before b stays.
    EXPECT_EQ(TokenizeMarkup(L"a&b & &amp;", true), (TTokens{{Text, L"a&b & &"}}));
}

TEST(MarkupTokens, ReadsAttributes) {
    constexpr std::wstring_view kTag = L"a HREF= \"http://X/a b\" title=Two maxline";
    EXPECT_EQ(AttrValue(kTag, L"href"), L"http://X/a b");
    EXPECT_EQ(AttrValue(kTag, L"TITLE"), L"Two");
    EXPECT_EQ(AttrValue(kTag, L"MAXLINE"), L"");
    // A missing closing quote lets the value run to the end.
    EXPECT_EQ(QuotedAttrValue(L"ind x=\"40", L"x"), L"40");

    EXPECT_EQ(HexColor(L"#12abEF"), 0xEFAB12U);
    // Missing digits are filled up on the right: F becomes F00000, whose red byte F0 lands lowest.
    EXPECT_EQ(HexColor(L"$F"), 0xF0U);
    EXPECT_EQ(HexColor(L"red"), std::nullopt);
    EXPECT_EQ(SpanTagColor(L"span style=\"background-color:#FF0000\""), 0xFFU);

    EXPECT_EQ(FontTagSize(L"font size=3"), 12);
    EXPECT_EQ(FontTagSize(L"font size=\"20\""), 20);
    // The size in the style wins over the attribute.
    EXPECT_EQ(FontTagSize(L"font size=5 style=\"font-size: 9pt\""), 9);
    EXPECT_EQ(FontTagSize(L"font size=99999999999"), std::nullopt);
}

} // namespace
} // namespace vexo
