#pragma once

// Whether a product may be offered by this installer on this computer.

#include "base/text.h"
#include "engine/system/windows_info.h"
#include "offers/offer_context.h"

#include <string>
#include <string_view>

namespace vexo {

class TCustomIni;

// In both enumerations, any other number asks for nothing.
enum class TArchitecture { Only32Bit = 1, Only64Bit = 2 };
enum class TLanguageMode { Listed = 1, NotListed = 2 };

struct TLanguageCondition {
    TLanguageMode Mode{};
    std::wstring List;
};

// The conditions of one product section. An empty text asks for nothing, and lists are separated by semicolons.
struct TRecBaseInfo {
    std::wstring Section;
    std::wstring MinInstallerVersion;
    std::wstring MaxInstallerVersion;
    std::wstring ExcludedInstallerVersions;
    std::wstring AcceptedStates;
    std::wstring WindowsVersions;
    TArchitecture Architecture{};
    std::wstring OfferedVersion;
    // The newest one, by the version list.
    std::wstring ListedVersion;
    // How many parts count when a version must be newer than another.
    int ComparedParts = 1;
    TLanguageCondition SystemLanguage;
    TLanguageCondition InterfaceLanguage;
    // Registry values, each as "root;key;name".
    std::wstring InstalledVersionValue;
    TTexts InstalledProductValues;
    std::wstring DetectionRulesUrl;
};

TRecBaseInfo ReadRecBaseInfo(const TCustomIni& offerIni, const TCustomIni& versionList, const std::wstring& section);

struct TComputer {
    static TComputer Describe();

    std::wstring WindowsVersionCode;
    bool Is64Bit = false;
    int SystemLanguage = 0;
    int InterfaceLanguage = 0;
};

// "61" for Windows 7, "110" for Windows 11; empty for a version that has none.
std::wstring GetWinVersionCode(std::wstring_view osName, const TOSVersion& version);
// Below the machine's hive; empty for a product that has none.
std::wstring_view GetProductRegKey(std::wstring_view productCode);

// Reads the registry and the promotion INI, and may block to download detection rules.
bool IsNeedRecommend(const TRecBaseInfo& info, const TOfferContext& context, const TComputer& computer);

} // namespace vexo
