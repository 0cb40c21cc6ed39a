// Matches the first line against the rule expression that follows, and compares the two as versions.

#include "fuzzer.h"
#include "offers/code_lists.h"
#include "offers/eligibility/rule_expression.h"

#include <algorithm>
#include <optional>

namespace vexo {
namespace {

std::optional<bool> Match(std::wstring_view value, std::wstring_view expression) try {
    return MatchRuleExpression(value, expression);
} catch (const ERuleError&) {
    return std::nullopt;
}

} // namespace

void Fuzz(TByteView input) {
    const std::wstring text = TextOf(input);
    const std::wstring value = text.substr(0, text.find(L'\n'));
    const std::wstring expression = Trim(text.substr(value.size()));

    const std::optional<bool> result = Match(value, expression);
    const std::optional<bool> negated = Match(value, L"not (" + expression + L")");
    Require(!result || !negated || *result != *negated, "\"not\" turns the result round");
    Require(CompareVersion(value, expression, 4) == -CompareVersion(expression, value, 4), "versions have an order");
}

} // namespace vexo
