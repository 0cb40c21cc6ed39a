#include "offers/eligibility/detection.h"

#include "base/debug.h"
#include "base/exception.h"
#include "base/text.h"
#include "engine/ini/ini_text.h"
#include "engine/system/registry.h"
#include "engine/system/windows_info.h"
#include "offers/code_lists.h"
#include "offers/eligibility/rule_expression.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexo {
namespace {

constexpr REGSAM kReadNativeView = KEY_READ | KEY_WOW64_64KEY;
constexpr std::wstring_view kUninstallKeys32 = LR"(\SOFTWARE\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\)";

bool IsReservedRuleKey(std::wstring_view key) {
    return StartsWithText(key, L"URL_") ||
           IsCodeInList(key, L"Enable;Reg_Path;URL;NotUnInst;Help_Ver_DispVer;Help_Ver_NameVer;DeleteReg;#");
}

bool IsEnabled(const TCustomIni& rules, const std::wstring& section) {
    return rules.ReadString(section, L"Enable", L"1") == L"1";
}

std::wstring ReadRegStringValue(const TRegistry& key, const std::wstring& name) {
    const TRegDataType type = key.GetDataType(name);
    return type == TRegDataType::String || type == TRegDataType::ExpandString ? key.ReadString(name) : L"";
}

bool SectionMatches(const TCustomIni& rules, const std::wstring& section, const TRegistry& key) {
    return std::ranges::any_of(rules.ReadSection(section), [&](const std::wstring& name) {
        const std::wstring value = IsReservedRuleKey(name) ? L"" : ReadRegStringValue(key, name);
        const std::wstring expression = rules.ReadString(section, name);
        return !value.empty() && !expression.empty() && MatchRuleExpression(value, expression);
    });
}

bool NamesPublisher(std::wstring_view section, std::wstring_view publisher) {
    constexpr std::wstring_view kPrefix = L"P_";
    return section.size() > kPrefix.size() && StartsWithText(section, kPrefix) &&
           ContainsText(publisher, section.substr(kPrefix.size()));
}

bool ProgramMatches(const TCustomIni& rules, const TTexts& sections, const TRegistry& program) {
    std::wstring publisher = ReadRegStringValue(program, L"Publisher");
    if (publisher.empty())
        publisher = ReadRegStringValue(program, L"DisplayName");
    const auto section =
        std::ranges::find_if(sections, [&](const std::wstring& name) { return NamesPublisher(name, publisher); });
    return section != sections.end() && IsEnabled(rules, *section) &&
           rules.ReadString(*section, L"NotUnInst") != L"1" && SectionMatches(rules, *section, program);
}

bool ScanUninstallRoot(const TCustomIni& rules, HKEY root, std::wstring_view path) {
    TRegistry registry(root, kReadNativeView);
    if (!registry.OpenKeyReadOnly(path))
        return false;
    const TTexts sections = rules.ReadSections();
    return std::ranges::any_of(registry.GetKeyNames(), [&](const std::wstring& name) {
        registry.CloseKey();
        return registry.OpenKeyReadOnly(std::wstring(path) + name) && ProgramMatches(rules, sections, registry);
    });
}

bool ScanRegPathSections(const TCustomIni& rules) {
    return std::ranges::any_of(rules.ReadSections(), [&](const std::wstring& section) {
        const std::wstring path = rules.ReadString(section, L"Reg_Path");
        const std::size_t rootEnd = path.find(L'\\');
        HKEY root = RootKeyByName(path.substr(0, rootEnd));
        if (!IsEnabled(rules, section) || !root || rootEnd == std::wstring::npos)
            return false;
        TRegistry registry(root, kReadNativeView);
        return registry.OpenKeyReadOnly(path.substr(rootEnd)) && SectionMatches(rules, section, registry);
    });
}

} // namespace

bool DetectionEx(std::wstring_view rules) {
    DebugOutput(L"DetectionEx  " + std::wstring(rules));
    if (rules.empty())
        return false;
    const TIniText ini(rules);
    bool detected = false;
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        Guarded([&] { detected = detected || ScanUninstallRoot(ini, root, kUninstallKeys); });
        if (IsWow64())
            Guarded([&] { detected = detected || ScanUninstallRoot(ini, root, kUninstallKeys32); });
    }
    Guarded([&] { detected = detected || ScanRegPathSections(ini); });
    return detected;
}

HKEY RootKeyByName(std::wstring_view name) {
    const std::array<std::pair<std::wstring_view, HKEY>, 7> roots{{
        {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
        {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
        {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
        {L"HKEY_USERS", HKEY_USERS},
        {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
        {L"HKEY_DYN_DATA", HKEY_DYN_DATA},
        {L"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA},
    }};
    const auto found = std::ranges::find_if(roots, [name](const auto& root) { return SameText(root.first, name); });
    return found != roots.end() ? found->second : nullptr;
}

} // namespace vexo
