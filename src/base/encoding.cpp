#include "base/encoding.h"

#include <utility>

namespace vexo {

std::wstring FromUtf16(TByteView bytes) {
    std::wstring text(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<wchar_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return text;
}

TBytes ToUtf16(std::wstring_view text) {
    TBytes bytes;
    bytes.reserve(2 * text.size());
    for (const wchar_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::wstring DecodeTextFile(TByteView bytes, unsigned codePage) {
    const std::string_view content = AsChars(bytes);
    if (content.starts_with("\xEF\xBB\xBF"))
        return FromUtf8(content.substr(3));
    if (content.starts_with("\xFF\xFE"))
        return FromUtf16(bytes.subspan(2));
    if (content.starts_with("\xFE\xFF")) {
        TBytes swapped = ToBytes(bytes.subspan(2));
        for (std::size_t i = 0; i + 1 < swapped.size(); i += 2)
            std::swap(swapped[i], swapped[i + 1]);
        return FromUtf16(swapped);
    }
    return FromCodePage(content, codePage);
}

TBytes EncodeTextFile(std::wstring_view text) {
    return ToUtf16(std::wstring(L"\uFEFF").append(text));
}

} // namespace vexo
