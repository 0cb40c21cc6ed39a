#include "base/os_error.h"

#include "base/format.h"
#include "base/text.h"

#include <array>

namespace vexo {

std::wstring SysErrorMessage(DWORD code) {
    constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    std::array<wchar_t, 512> text{};
    const DWORD length = FormatMessageW(kFlags, nullptr, code, 0, text.data(), text.size(), nullptr);
    return length != 0 ? Trim({text.data(), length}) : Format(L"Error %d", code);
}

EOSError::EOSError(std::wstring_view attempt, DWORD code)
    : Exception(Format(L"%s. %s", attempt, SysErrorMessage(code))), FErrorCode(code) {}

} // namespace vexo
