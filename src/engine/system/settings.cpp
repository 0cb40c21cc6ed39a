#include "engine/system/settings.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "base/files.h"
#include "base/path.h"
#include "base/program.h"
#include "engine/ini/ini_text.h"

namespace vexo {
namespace {

constexpr std::wstring_view kTesterSwitch = L"/TestSettings=";

// Empty when the file cannot be read.
std::wstring LoadTesterText(const std::wstring& fileName) {
    std::wstring text;
    Guarded([&] { text = DecodeTextFile(LoadFile(fileName), kUtf8CodePage); });
    return text;
}

TTesterSettings LoadTesterSettings(const std::wstring& fileName) {
    const TIniText ini(LoadTesterText(fileName));
    const auto testValue = [&](std::wstring_view key) {
        const std::wstring value = ini.ReadString(L"Test", key);
        return value.size() > 1 ? value : std::wstring();
    };
    TTesterSettings tester{
        .DownloadInfoUrl = testValue(L"SPT_URL"),
        .SetupUrl = testValue(L"KVR_URL"),
        .SetupMD5 = testValue(L"MD5"),
        .PackageUrl = testValue(L"PACKAGE_URL"),
        .VersionListUrl = testValue(L"VERSION_LIST_URL"),
    };
    if (const std::wstring composed = ini.ReadString(L"Display", L"Composition"); composed == L"0" || composed == L"1")
        tester.DesktopComposed = composed == L"1";
    if (ini.ReadString(L"AntiBan", L"LocalTest") != L"1")
        return tester;

    if (const std::wstring country = ini.ReadString(L"AntiBan", L"CountryCode"); country.size() == 2)
        tester.CountryCode = country;
    if (const std::wstring list = ini.ReadString(L"AntiBan", L"ListFile"); !list.empty())
        tester.BackupList = LoadTesterText(ExtractFileDrive(list).empty() ? ExtractFilePath(fileName) + list : list);
    return tester;
}

} // namespace

std::wstring TSettings::WebSite(std::wstring_view language) const {
    auto site = WebSites.find(language);
    if (site == WebSites.end())
        site = WebSites.find(L"International");
    return site != WebSites.end() ? site->second : L"";
}

TSettings ParseSettings(std::wstring_view text, std::span<const std::wstring> arguments) {
    const TIniText ini(text);
    TSettings settings{
        .UpdateServer = ini.ReadString(L"Servers", L"Update"),
        .DownloadServer = ini.ReadString(L"Servers", L"Download"),
        .StatisticsServer = ini.ReadString(L"Servers", L"Statistics"),
        .VersionListServer = ini.ReadString(L"Servers", L"VersionList"),
        .Mirror1 = ini.ReadString(L"Servers", L"Mirror1"),
        .Mirror2 = ini.ReadString(L"Servers", L"Mirror2"),
        .Geolocation1 = ini.ReadString(L"Servers", L"Geolocation1"),
        .Geolocation2 = ini.ReadString(L"Servers", L"Geolocation2"),
        .StatisticsKey = ini.ReadString(L"Secrets", L"StatisticsKey"),
        .PackagePassword = ini.ReadString(L"Secrets", L"PackagePassword"),
        .AllowTesterSettings = ini.ReadBool(L"Testing", L"AllowTesterSettings"),
    };
    for (const std::wstring& language : ini.ReadSection(L"WebSite"))
        settings.WebSites[language] = ini.ReadString(L"WebSite", language);

    for (const std::wstring& argument : arguments) {
        if (settings.AllowTesterSettings && StartsWithText(argument, kTesterSwitch))
            settings.Tester = LoadTesterSettings(argument.substr(kTesterSwitch.size()));
    }
    return settings;
}

TSettings LoadSettings() {
    return ParseSettings(DecodeTextFile(ResourceData(L"SETTINGS"), kUtf8CodePage), ProgramArguments());
}

} // namespace vexo
