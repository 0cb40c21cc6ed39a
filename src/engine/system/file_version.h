#pragma once

// The version resource of an executable file.

#include "base/win32.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

struct TFileInfo {
    std::wstring CompanyName;
    std::wstring FileDescription;
    std::wstring FileVersion;
    std::wstring InternalName;
    std::wstring LegalCopyright;
    std::wstring LegalTrademarks;
    std::wstring OriginalFileName;
    std::wstring ProductName;
    std::wstring ProductVersion;
    std::wstring Comments;
    VS_FIXEDFILEINFO FixedInfo{};
    std::wstring ExtraValue;
};

enum class TVersionValue {
    Comments,
    CompanyName,
    FileDescription,
    FileVersion,
    InternalName,
    LegalCopyright,
    LegalTrademarks,
    OriginalFileName,
    ProductName,
    ProductVersion,
    WowVersion,
};

// Nothing for a file without the resource. `extraKey` names one more string to read, into ExtraValue.
std::optional<TFileInfo> GetFileInfo(const std::wstring& fileName, std::wstring_view extraKey = {});

// The fallback is for a file without the resource; a value that the resource lacks is empty.
std::wstring GetFileVersionValue(const std::wstring& fileName, TVersionValue value, std::wstring_view fallback);

} // namespace vexo
