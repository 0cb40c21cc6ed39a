#include "offers/eligibility/rule_expression.h"

#include "base/text.h"
#include "offers/code_lists.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace vexo {
namespace {

[[noreturn]] void ThrowMalformed() {
    throw ERuleError(L"Malformed rule expression");
}

const wchar_t* WordOf(bool value) {
    return value ? L"true" : L"false";
}

// Every literal becomes its truth, and every operator a word.
TTexts WordsOf(std::wstring_view value, std::wstring_view expression) {
    std::wstring text;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const wchar_t c = expression[i];
        if (c == L'\'') {
            const std::size_t end = expression.find(c, i + 1);
            const std::size_t last = end == std::wstring_view::npos ? i : end;
            text += WordOf(last > i + 1 && Contains(value, expression.substr(i + 1, last - i - 1)));
            i = last;
        } else if (c == L'&' || c == L'|') {
            text += c == L'&' ? L" and " : L" or ";
        } else if (c == L'(' || c == L')') {
            text += {L' ', c, L' '};
        } else {
            text += c;
        }
    }
    return SplitList(text, L' ');
}

// A number is true unless it is 0.
bool TruthOf(std::wstring_view word) {
    if (word == L"true" || word == L"false")
        return word == L"true";
    if (word.starts_with(L'-') || word.starts_with(L'+'))
        word.remove_prefix(1);
    const auto points = std::ranges::count(word, L'.');
    const auto digits = std::ranges::count_if(word, IsDigit);
    if (digits == 0 || points > 1 || digits + points != std::ssize(word))
        ThrowMalformed();
    return word.find_first_not_of(L"0.") != std::wstring_view::npos;
}

// Of words without parentheses.
bool EvalRuleWords(std::span<const std::wstring> words) {
    const auto take = [&words]() -> const std::wstring& {
        if (words.empty())
            ThrowMalformed();
        return std::exchange(words, words.subspan(1)).front();
    };
    bool result = false;
    for (std::wstring_view operation = L"or"; operation == L"or" || operation == L"and"; operation = take()) {
        const std::wstring& first = take();
        const bool negated = first == L"not";
        const std::wstring& operand = negated ? take() : first;
        // An operand that cannot change the result is not looked at.
        if (result == (operation == L"and"))
            result = TruthOf(operand) != negated;
        if (words.empty())
            return result;
    }
    ThrowMalformed();
}

} // namespace

bool MatchRuleExpression(std::wstring_view value, std::wstring_view expression) {
    constexpr std::size_t kMostDepth = 64;
    std::vector<TTexts> groups(1);
    for (std::wstring& word : WordsOf(LowerCase(value), LowerCase(expression))) {
        if (word == L"(") {
            if (groups.size() > kMostDepth)
                ThrowMalformed();
            groups.emplace_back();
        } else if (word == L")") {
            if (groups.size() == 1)
                ThrowMalformed();
            const bool result = EvalRuleWords(groups.back());
            groups.pop_back();
            groups.back().emplace_back(WordOf(result));
        } else {
            groups.back().push_back(std::move(word));
        }
    }
    if (groups.size() != 1)
        ThrowMalformed();
    return EvalRuleWords(groups.front());
}

} // namespace vexo
