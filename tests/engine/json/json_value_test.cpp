/*
 * Checks that reading a parsed value as the wrong type gives an empty answer or, through the
 * Require methods, an exception, and that bad text yields no value at all.
 */
#include "engine/json/json_value.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(JsonValue, AnswersEmptyOrThrowsForAnotherType) {
    const TJsonValue json =
        TJsonValue::Parse(LR"({"a": [{"b": "\u00e9"}, 2], "color": 4294967295, "big": 4294967296, "f": 1.5})").value();
    EXPECT_EQ(json[L"a"].Elements()[0][L"b"].RequireText(), L"\u00E9");
    // 4294967295 is FFFFFFFF and fits 32 bits as -1; one more, as in "big", is refused.
    EXPECT_EQ(json[L"color"].RequireInteger(), -1);
    EXPECT_TRUE(json[L"a"][L""].IsNull());
    EXPECT_TRUE(json.Elements().empty());
    EXPECT_EQ(json[L"color"].Text(), L"");
    for (const wchar_t* name : {L"a", L"big", L"f", L"missing"})
        EXPECT_THROW(json[name].RequireInteger(), EJsonError) << name;
}

TEST(JsonValue, RefusesMalformedAndDeepText) {
    // A parser that recurses without a limit would exhaust the stack on 100,000 nested arrays.
    const std::wstring deep = std::wstring(100'000, L'[') + std::wstring(100'000, L']');
    // 1e999 is well formed but too large for a double.
    for (const std::wstring& text : std::initializer_list<std::wstring>{L"", L"{", L"{}x", L"[1e999]", deep})
        EXPECT_FALSE(TJsonValue::Parse(text)) << text.substr(0, 9);
}

} // namespace
} // namespace vexo
