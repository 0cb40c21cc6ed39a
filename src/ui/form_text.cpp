#include "ui/form_text.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vexo {
namespace {

constexpr wchar_t kQuote = L'\'';
constexpr int kMaxListDepth = 32;
constexpr std::size_t kRunLength = 64;
constexpr std::wstring_view kRunBreak = L"  ";
constexpr std::wstring_view kDigits = L"0123456789";

bool StartsName(wchar_t c) {
    return IsLetter(c) || c == L'_';
}

// Where the characters that pass the test end.
std::size_t SpanEnd(std::wstring_view text, std::size_t from, bool (*test)(wchar_t)) {
    while (from < text.size() && test(text[from]))
        ++from;
    return from;
}

// Digits with a fraction or an exponent, or with the letter of a single, a currency or a date.
bool IsFloat(std::wstring_view text) {
    const auto skip = [&](std::wstring_view characters, std::size_t most) {
        const std::size_t count = std::min({text.find_first_not_of(characters), text.size(), most});
        text.remove_prefix(count);
        return count > 0;
    };
    skip(L"-", 1);
    if (!skip(kDigits, text.size()))
        return false;
    if (skip(L".", 1))
        skip(kDigits, text.size());
    if (skip(L"eE", 1)) {
        skip(L"+-", 1);
        if (!skip(kDigits, text.size()))
            return false;
    }
    skip(L"scdSCD", 1);
    return text.empty();
}

std::wstring FormatFloat(double number) {
    std::array<wchar_t, 340> buffer{}; // the largest double has 309 digits
    _snwprintf(buffer.data(), buffer.size() - 1, L"%.18f", number);
    return buffer.data();
}

std::wstring FormatRun(std::wstring_view run) {
    std::wstring text;
    bool quoted = false;
    for (const wchar_t c : run) {
        const bool printable = c >= L' ' && c != kQuote;
        if (std::exchange(quoted, printable) != printable)
            text += kQuote;
        text += printable ? std::wstring(1, c) : Format(L"#%d", static_cast<int>(c));
    }
    return quoted ? text + kQuote : text;
}

std::wstring FormatString(std::wstring_view string) {
    if (string.size() <= kRunLength)
        return string.empty() ? L"''" : FormatRun(string);
    std::wstring text;
    for (std::size_t at = 0; at < string.size(); at += kRunLength)
        text.append(at > 0 ? L" +" : L"").append(kRunBreak).append(FormatRun(string.substr(at, kRunLength)));
    return text;
}

std::wstring FormatItems(const std::vector<TValue>& items) {
    std::wstring text = L"(";
    for (const TValue& item : items)
        text.append(kRunBreak).append(FormatValue(item));
    return text + L")";
}

std::wstring FormatBinary(TByteView bytes) {
    const std::wstring digits = UpperCase(BytesToHex(bytes));
    std::wstring text = L"{";
    for (std::size_t at = 0; at < digits.size(); at += kRunLength)
        text.append(digits.size() >= kRunLength ? kRunBreak : L"").append(digits, at, kRunLength);
    return text + L"}";
}

} // namespace

bool TFormTextParser::AtEnd() {
    Peek();
    return FRest.empty();
}

bool TFormTextParser::Accept(wchar_t symbol) {
    if (Peek() != symbol)
        return false;
    Take(1);
    return true;
}

bool TFormTextParser::AcceptWord(std::wstring_view word) {
    if (PeekName() != word)
        return false;
    Take(word.size());
    return true;
}

void TFormTextParser::Expect(wchar_t symbol) {
    if (!Accept(symbol))
        Fail(Format(L"'%s' expected", std::wstring_view(&symbol, 1)));
}

void TFormTextParser::ExpectWord(std::wstring_view word) {
    if (!AcceptWord(word))
        Fail(Format(L"'%s' expected", word));
}

std::wstring TFormTextParser::ReadName() {
    const std::wstring_view name = PeekName();
    if (name.empty())
        Fail(L"Identifier expected");
    return std::wstring(Take(name.size()));
}

TValue TFormTextParser::ReadValue() {
    const wchar_t first = Peek();
    if (first == kQuote || first == L'#')
        return ReadString();
    if (IsDigit(first) || first == L'-' || first == L'$')
        return ReadNumber();
    if (StartsName(first))
        return TValue::Ident(ReadName());
    if (Accept(L'['))
        return ReadSet();
    if (Accept(L'('))
        return ReadList();
    if (Accept(L'{'))
        return ReadBinary();
    Fail(L"Invalid property value");
}

// The next character after blanks and comments; 0 at the end.
wchar_t TFormTextParser::Peek() {
    while (!FRest.empty()) {
        if (FRest.starts_with(L"//")) {
            FRest.remove_prefix(std::min(FRest.find(L'\n'), FRest.size()));
        } else if (FRest.front() <= L' ') {
            FLinesAhead += FRest.front() == L'\n' ? 1 : 0;
            FRest.remove_prefix(1);
        } else {
            return FRest.front();
        }
    }
    return 0;
}

std::wstring_view TFormTextParser::PeekName() {
    if (!StartsName(Peek()))
        return {};
    return FRest.substr(0, SpanEnd(FRest, 1, [](wchar_t c) { return StartsName(c) || IsDigit(c) || c == L'.'; }));
}

std::wstring_view TFormTextParser::Take(std::size_t count) {
    FLine += std::exchange(FLinesAhead, 0);
    const std::wstring_view taken = FRest.substr(0, count);
    FRest.remove_prefix(taken.size());
    return taken;
}

void TFormTextParser::Fail(std::wstring_view reason) {
    Take(0);
    throw EReadError(reason);
}

TValue TFormTextParser::ReadNumber() {
    const std::wstring text(Take(SpanEnd(FRest, 1, [](wchar_t c) {
        return IsDigit(c) || IsLetter(c) || c == L'.' || c == L'+' || c == L'-' || c == L'$';
    })));
    if (const auto integer = ParseInt64(text))
        return TValue::Integer(*integer);
    if (!IsFloat(text))
        Fail(Format(L"Invalid number %s", text));
    return TValue::Float(_wtof(text.c_str()));
}

TValue TFormTextParser::ReadString() {
    std::wstring text;
    do {
        if (Peek() != kQuote && Peek() != L'#')
            Fail(L"String expected");
        while (FRest.starts_with(kQuote) || FRest.starts_with(L'#')) {
            if (FRest.front() == kQuote)
                ReadQuoted(text);
            else
                text += ReadCharacterCode();
        }
    } while (Accept(L'+'));
    return TValue::String(text);
}

void TFormTextParser::ReadQuoted(std::wstring& text) {
    Take(1);
    const std::size_t end = FRest.find_first_of(L"'\r\n");
    if (end == std::wstring_view::npos || FRest[end] != kQuote)
        Fail(L"Invalid string constant");
    text += Take(end);
    Take(1);
    if (FRest.starts_with(kQuote))
        text += kQuote;
}

wchar_t TFormTextParser::ReadCharacterCode() {
    Take(1);
    const auto code = ParseInt(Take(SpanEnd(FRest, 0, IsDigit)));
    if (!code || !std::in_range<std::uint16_t>(*code))
        Fail(L"Invalid character code");
    return static_cast<wchar_t>(*code);
}

TValue TFormTextParser::ReadSet() {
    TTexts members;
    while (!Accept(L']')) {
        if (!members.empty())
            Expect(L',');
        members.push_back(ReadName());
    }
    return TValue::Set(members);
}

TValue TFormTextParser::ReadList() {
    const TScopedValue depth(FDepth, FDepth + 1);
    if (FDepth > kMaxListDepth)
        Fail(L"Lists are nested too deeply");
    std::vector<TValue> items;
    while (!Accept(L')'))
        items.push_back(ReadValue());
    return TValue::List(std::move(items));
}

TValue TFormTextParser::ReadBinary() {
    std::wstring digits;
    while (HexDigitValue(Peek()))
        digits += Take(1);
    auto bytes = HexToBytes(digits);
    if (!bytes || !Accept(L'}'))
        Fail(L"Invalid binary value");
    return TValue::Binary(std::move(*bytes));
}

TValue ParseValue(std::wstring_view text) {
    TFormTextParser parser(text);
    TValue value = parser.ReadValue();
    if (!parser.AtEnd())
        ThrowInvalidValue();
    return value;
}

std::wstring FormatValue(const TValue& value) {
    switch (value.Kind()) {
    case TValueKind::Integer: return Format(L"%d", value.AsInteger());
    case TValueKind::Float: return FormatFloat(value.AsFloat());
    case TValueKind::Ident: return value.AsIdent();
    case TValueKind::String: return FormatString(value.AsString());
    case TValueKind::Set: return L"[" + Join(value.AsSet(), L", ") + L"]";
    case TValueKind::List: return FormatItems(value.AsList());
    case TValueKind::Binary: return FormatBinary(value.AsBinary());
    }
    ThrowInvalidValue();
}

} // namespace vexo
