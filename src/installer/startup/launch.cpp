#include "installer/startup/launch.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/system/campaign_tag.h"
#include "engine/system/file_version.h"

#include <algorithm>

namespace vexo {

std::optional<std::wstring> ParseInnoSetupParam(std::span<const std::wstring> arguments) {
    auto found = std::ranges::find_if(arguments, [](std::wstring_view text) { return SameText(text, L"/InnoSetup"); });
    if (found == arguments.end() || ++found == arguments.end() || !FileExists(*found))
        return std::nullopt;
    return *found;
}

std::wstring GetInsurParam(std::span<const std::wstring> arguments) {
    const auto found =
        std::ranges::find_if(arguments, [](std::wstring_view text) { return Contains(text, L"/insur="); });
    return found != arguments.end() ? *found : L"";
}

std::wstring ReadInstallerTag(const std::wstring& fileName) {
    const std::wstring area = ReadAffArea(fileName);
    const std::wstring text = area.substr(0, area.find(L'\0'));
    return Contains(text, L"\"a_aid\"") ? text : L"";
}

bool TagAllowsOffers(std::wstring_view tag) {
    return tag.empty() || Contains(tag, L"seo");
}

std::wstring ReadInstallerVersion(const std::wstring& fileName) {
    if (!FileExists(fileName))
        return L"4.0.0.1";
    return Trim(GetFileVersionValue(fileName, TVersionValue::FileVersion, L"Unknown"));
}

bool IsSupportedWindows(const TOSVersion& version, bool is64Bit) {
    constexpr TOSVersion kWindows7{6, 1};
    return version >= kWindows7 && is64Bit;
}

} // namespace vexo
