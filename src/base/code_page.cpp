// The part of encoding.h that needs Windows.

#include "base/win32.h"

#include "base/encoding.h"

namespace vexo {

std::wstring FromCodePage(std::string_view bytes, unsigned codePage) {
    const auto convert = [&](wchar_t* target, int room) {
        return MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), target, room);
    };
    std::wstring text(convert(nullptr, 0), L'\0');
    convert(text.data(), static_cast<int>(text.size()));
    return text;
}

std::string ToCodePage(std::wstring_view text, unsigned codePage) {
    const auto convert = [&](char* target, int room) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), target, room, nullptr,
                                   nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

} // namespace vexo
