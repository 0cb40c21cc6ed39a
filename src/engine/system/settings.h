#pragma once

// The hosts and secrets that the build embeds, and a tester's overrides. wWinMain loads them once and hands them on.

#include "base/text.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

// From the INI file that "/TestSettings=<file>" names. An empty value means no override.
struct TTesterSettings {
    // Section "Test". A value of a single character is ignored.
    std::wstring DownloadInfoUrl; // SPT_URL
    std::wstring SetupUrl;        // KVR_URL
    std::wstring SetupMD5;        // MD5
    std::wstring PackageUrl;      // PACKAGE_URL
    std::wstring VersionListUrl;  // VERSION_LIST_URL

    // Section "AntiBan", which counts only with LocalTest=1.
    std::wstring CountryCode; // CountryCode, when it has two characters
    std::wstring BackupList;  // the text of the file that ListFile names, by full path or beside the settings file

    // Section "Display", Composition=1 or 0: paint as on a desktop that is composed, or not, whatever the system says.
    std::optional<bool> DesktopComposed;

    bool operator==(const TTesterSettings&) const = default;
};

struct TSettings {
    // Base addresses, such as "https://host:8443", without a closing slash.
    std::wstring UpdateServer;
    std::wstring DownloadServer;
    std::wstring StatisticsServer;
    std::wstring VersionListServer;
    std::wstring Mirror1;
    std::wstring Mirror2;
    std::wstring Geolocation1;
    std::wstring Geolocation2;
    // By language name, and "International" for all other languages.
    std::map<std::wstring, std::wstring, TLessText> WebSites;

    std::wstring StatisticsKey; // Base64
    std::wstring PackagePassword;

    bool AllowTesterSettings = false;
    TTesterSettings Tester;

    std::wstring WebSite(std::wstring_view language) const;
};

// From the text of a settings file. The tester's file is read only when `arguments` name one and the settings allow it.
TSettings ParseSettings(std::wstring_view text, std::span<const std::wstring> arguments = {});

// From the resource "SETTINGS" and the program's command line.
TSettings LoadSettings();

} // namespace vexo
