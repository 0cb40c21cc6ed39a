// What the parsers need of the few files in src/base that call Windows.

#include "base/debug.h"
#include "base/encoding.h"
#include "base/text.h"

#include <algorithm>
#include <bit>

namespace vexo {
namespace {

// wchar_t has 32 bits here, but holds UTF-16 units all the same.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

// The shift leaves 0x1B for 0xD800 to 0xDFFF alone, so one comparison covers both halves.
bool IsSurrogate(char32_t point) {
    return point >> 11 == kHighSurrogate >> 11;
}

int Utf8Length(char32_t point) {
    return point < 0x80 ? 1 : point < 0x800 ? 2 : point < kFirstPaired ? 3 : 4;
}

// Takes one sequence off the front of the bytes, which must not be empty. At least one byte goes
// even when it is malformed, so the caller's loop ends.
char32_t TakeUtf8(TByteView& bytes) {
    // The leading ones tell the length. For E2 82 AC they are 3, the first byte keeps 2, and two
    // rounds of six bits make 0x20AC.
    const int ones = std::countl_one(bytes.front());
    char32_t point = bytes.front() & 0x7F >> ones;
    int length = 1;
    for (; length < std::min(ones, 4) && length < std::ssize(bytes) && bytes[length] >> 6 == 0b10; ++length)
        point = point << 6 | (bytes[length] & 0x3F);
    bytes = bytes.subspan(length);
    const bool whole = ones == 0 || (ones > 1 && length == ones);
    // Comparing with the shortest length refuses overlong forms: C0 80 gives point 0 from two
    // bytes, where one would do.
    return whole && length == Utf8Length(point) && point <= 0x10FFFF && !IsSurrogate(point) ? point : kReplacement;
}

char32_t TakeUtf16(std::wstring_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    const char32_t second = text.empty() ? 0 : text.front();
    // Shifting out ten bits tells high units from low ones. A high unit without its partner is
    // replaced, and the unit after it stays for the next call.
    if (first >> 10 != kHighSurrogate >> 10 || second >> 10 != kLowSurrogate >> 10)
        return IsSurrogate(first) ? kReplacement : first;
    text.remove_prefix(1);
    return kFirstPaired + ((first - kHighSurrogate) << 10 | (second - kLowSurrogate));
}

} // namespace

// Every code page but UTF-8 is Latin-1.
std::wstring FromCodePage(std::string_view bytes, unsigned codePage) {
    TByteView rest = AsBytes(bytes);
    if (codePage != kUtf8CodePage)
        return {rest.begin(), rest.end()};
    std::wstring text;
    while (!rest.empty()) {
        if (const char32_t point = TakeUtf8(rest); point < kFirstPaired)
            text += static_cast<wchar_t>(point);
        else
            text += {static_cast<wchar_t>(kHighSurrogate + ((point - kFirstPaired) >> 10)),
                     static_cast<wchar_t>(kLowSurrogate + (point & 0x3FF))};
    }
    return text;
}

std::string ToCodePage(std::wstring_view text, unsigned codePage) {
    // Units above 0xFF lose their upper bits here.
    if (codePage != kUtf8CodePage)
        return {text.begin(), text.end()};
    std::string bytes;
    while (!text.empty()) {
        const char32_t point = TakeUtf16(text);
        int following = Utf8Length(point) - 1;
        // The cast keeps the low byte. With two bytes to follow, 0xFF80 becomes 0x3FE0, so the
        // lead byte is E0 with the point's top bits.
        bytes += static_cast<char>((following > 0 ? 0xFF80 >> following : 0) | point >> 6 * following);
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
    }
    return bytes;
}

void DebugOutput(std::wstring_view /*text*/) {}

void DebugOutput(const std::exception& /*error*/) noexcept {}

} // namespace vexo
