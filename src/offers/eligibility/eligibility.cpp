#include "offers/eligibility/eligibility.h"

#include "base/debug.h"
#include "base/exception.h"
#include "base/win32.h"
#include "engine/ini/custom_ini.h"
#include "engine/system/registry.h"
#include "offers/code_lists.h"
#include "offers/eligibility/detection.h"
#include "offers/eligibility/promotion_ini.h"
#include "offers/package_fetch.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace vexo {
namespace {

using TPair = std::pair<std::wstring_view, std::wstring_view>;

constexpr auto kProductKeys = std::to_array<TPair>({
    {L"ZQV", LR"(SOFTWARE\Ulmar\ZQV)"},
    {L"ZQVU", LR"(SOFTWARE\Ulmar\ZQVU)"},
    {L"PLQ", LR"(SOFTWARE\Ulmar\Pellam)"},
    {L"HNZ", LR"(SOFTWARE\Ulmar\Uninstaller)"},
    {L"MQK", LR"(SOFTWARE\Ulmar\Ulmar Ferrow)"},
    {L"DKQ", LR"(SOFTWARE\Ulmar\Dusket)"},
    {L"TWB", LR"(SOFTWARE\Ulmar\Ulmar Software Updater)"},
    {L"VEXO", LR"(SOFTWARE\Vexo VPN)"},
    {L"KVR", LR"(SOFTWARE\Vexo Screen Recorder)"},
    {L"WPJ", LR"(SOFTWARE\Vexo Data Recovery)"},
    {L"XRG", LR"(SOFTWARE\Vexo Data Protector)"},
    {L"YLQ", LR"(SOFTWARE\Brindle Password Manager)"},
    {L"GQZ", LR"(SOFTWARE\Vexo PDF)"},
    {L"QJV", LR"(SOFTWARE\Vexo Deskora)"},
});

constexpr auto kVersionCodes = std::to_array<TPair>({
    {L"Windows XP", L"51"},
    {L"Windows Vista", L"60"},
    {L"Windows 7", L"61"},
    {L"Windows 8", L"62"},
    {L"Windows 10", L"100"},
    {L"Windows 11", L"110"},
});

// A registry value is named by root, key and name.
constexpr std::size_t kValueItems = 3;

std::wstring_view LookUp(std::span<const TPair> table, std::wstring_view name) {
    const auto found = std::ranges::find_if(table, [name](const TPair& row) { return SameText(row.first, name); });
    return found != table.end() ? found->second : L"";
}

std::wstring ReadAsText(HKEY root, std::wstring_view key, const std::wstring& name) {
    TRegistry registry(root, KEY_READ);
    std::wstring text;
    if (root && !key.empty() && registry.OpenKeyReadOnly(key) && registry.ValueExists(name))
        Guarded([&] { text = registry.ReadValueAsText(name); });
    return text;
}

bool IsNewerOrUnknown(std::wstring_view version, std::wstring_view other, int parts) {
    return version.empty() || other.empty() || CompareVersion(version, other, parts) > 0;
}

bool CheckInstallerVersion(const TRecBaseInfo& info, std::wstring_view version) {
    const auto isThisOne = [version](const std::wstring& item) { return CompareVersion(version, item) == 0; };
    return CompareVersion(version, info.MinInstallerVersion) >= 0 &&
           CompareVersion(version, info.MaxInstallerVersion) <= 0 &&
           std::ranges::none_of(SplitList(info.ExcludedInstallerVersions), isThisOne);
}

bool CheckProductStatus(const TRecBaseInfo& info, std::wstring_view productCode) {
    const std::wstring status = ReadAsText(HKEY_LOCAL_MACHINE, GetProductRegKey(productCode), L"Status");
    return status.empty() || IsCodeInList(status, info.AcceptedStates);
}

bool CheckOSVersion(const TRecBaseInfo& info, const TComputer& computer) {
    DebugOutput(L"WinVer  " + computer.WindowsVersionCode);
    return info.WindowsVersions.empty() || IsCodeInList(computer.WindowsVersionCode, info.WindowsVersions);
}

bool CheckArchitecture(const TRecBaseInfo& info, const TComputer& computer) {
    return info.Architecture != (computer.Is64Bit ? TArchitecture::Only32Bit : TArchitecture::Only64Bit);
}

bool CheckLastRecVer(const TRecBaseInfo& info, std::wstring_view productCode) {
    return IsNewerOrUnknown(info.OfferedVersion, ReadLastRecVer(info.Section, productCode), info.ComparedParts);
}

bool CheckUninstallVersion(const TRecBaseInfo& info) {
    const TTexts value = SplitList(info.InstalledVersionValue);
    const std::wstring installed =
        value.size() == kValueItems ? ReadAsText(RootKeyByName(value[0]), value[1], value[2]) : L"";
    DebugOutput(L"CheckUninstallVersion Chk_reg_unver:" + installed);
    return IsNewerOrUnknown(info.ListedVersion, installed, info.ComparedParts);
}

bool CheckLanguage(const TLanguageCondition& condition, int language) {
    const bool listed = IsCodeInList(std::to_wstring(language), condition.List);
    return condition.Mode != (listed ? TLanguageMode::NotListed : TLanguageMode::Listed);
}

bool IsInstalled(std::wstring_view productValue, const TComputer& computer) {
    const TTexts value = SplitList(productValue);
    HKEY root = value.size() >= kValueItems ? RootKeyByName(value[0]) : nullptr;
    if (!root)
        return false;
    TRegistry registry(root, KEY_READ);
    bool opened = registry.OpenKeyReadOnly(value[1]);
    if (!opened && computer.Is64Bit) {
        registry.SetAccess(KEY_READ | KEY_WOW64_64KEY);
        opened = registry.OpenKeyReadOnly(value[1]);
    }
    return opened && registry.ValueExists(value[2]);
}

bool CheckInstall(const TRecBaseInfo& info, const TComputer& computer) {
    return std::ranges::none_of(info.InstalledProductValues,
                                [&](const std::wstring& value) { return IsInstalled(value, computer); });
}

bool CheckMalware(const TRecBaseInfo& info, const TOfferContext& context) {
    return info.DetectionRulesUrl.empty() || !DetectionEx(FetchDetectionRules(info.DetectionRulesUrl, context));
}

bool Passes(std::wstring_view check, bool passed) {
    DebugOutput(std::wstring(check) + (passed ? L"" : L" failed"));
    return passed;
}

} // namespace

TRecBaseInfo ReadRecBaseInfo(const TCustomIni& offerIni, const TCustomIni& versionList, const std::wstring& section) {
    const auto text = [&](std::wstring_view key) { return offerIni.ReadString(section, key); };
    const auto number = [&](std::wstring_view key, int preset) { return offerIni.ReadInteger(section, key, preset); };
    TRecBaseInfo info{
        .Section = section,
        .MinInstallerVersion = text(L"Chk_ver_min"),
        .MaxInstallerVersion = text(L"Chk_ver_max"),
        .ExcludedInstallerVersions = text(L"Chk_ver_notshow"),
        .AcceptedStates = offerIni.ReadString(section, L"Chk_license", L"1"),
        .WindowsVersions = text(L"Chk_os_ver"),
        .Architecture = TArchitecture{number(L"Chk_arch", static_cast<int>(TArchitecture::Only64Bit))},
        .OfferedVersion = text(L"Version"),
        .ListedVersion = versionList.ReadString(L"Product_P", section + L"_version"),
        .ComparedParts = number(L"Comparadight", 1),
        .SystemLanguage = {TLanguageMode{number(L"Chk_lcid", 0)}, text(L"Chk_lcid_list")},
        .InterfaceLanguage = {TLanguageMode{number(L"Chk_uiid", 0)}, text(L"Chk_uiid_list")},
        .InstalledVersionValue = text(L"Chk_reg_unver"),
        .DetectionRulesUrl = text(L"Chk_av"),
    };
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
        info.InstalledProductValues.push_back(text(std::wstring(L"Chk_reg") + digit));
    return info;
}

TComputer TComputer::Describe() {
    return {GetWinVersionCode(GetOSName(true), GetRealOSVersion()), IsWow64(), GetSystemDefaultLangID(),
            GetUserDefaultUILanguage()};
}

std::wstring GetWinVersionCode(std::wstring_view osName, const TOSVersion& version) {
    constexpr unsigned kFirstBuildOfWindows11 = 22000;
    if (StartsWithText(osName, L"Windows 8") && version.Major == 6 && version.Minor == 3)
        return L"63";
    if (osName == L"Windows 10" && version.Build >= kFirstBuildOfWindows11)
        return L"110";
    return std::wstring(LookUp(kVersionCodes, osName));
}

std::wstring_view GetProductRegKey(std::wstring_view productCode) {
    return LookUp(kProductKeys, productCode);
}

bool IsNeedRecommend(const TRecBaseInfo& info, const TOfferContext& context, const TComputer& computer) {
    return Passes(L"CheckInstallerVersion", CheckInstallerVersion(info, context.InstallerVersion)) &&
           Passes(L"CheckProductStatus", CheckProductStatus(info, context.ProductCode)) &&
           Passes(L"CheckOSVersion", CheckOSVersion(info, computer)) &&
           Passes(L"CheckArchitecture", CheckArchitecture(info, computer)) &&
           Passes(L"CheckLastRecVer", CheckLastRecVer(info, context.ProductCode)) &&
           Passes(L"CheckUninstallVersion", CheckUninstallVersion(info)) &&
           Passes(L"CheckSystemLanguage", CheckLanguage(info.SystemLanguage, computer.SystemLanguage)) &&
           Passes(L"CheckInterfaceLanguage", CheckLanguage(info.InterfaceLanguage, computer.InterfaceLanguage)) &&
           Passes(L"CheckInstall", CheckInstall(info, computer)) &&
           Passes(L"CheckMalware", CheckMalware(info, context)) && Passes(L"Success", true);
}

} // namespace vexo
