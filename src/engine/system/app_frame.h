#pragma once

#include <string>

namespace vexo {

enum class TCommonFolder {
    AppData = 0,
    Desktop = 1,
    Programs = 2,
    StartMenu = 3,
    Favorites = 4,
    StartMenuRoot = 5, // the same folder as StartMenu
    Startup = 6,
    Templates = 7,
    Documents = 8,
    AdminTools = 9,
    Music = 10,
    Pictures = 11,
    Video = 12,
};

enum class TFolder {
    Windows = 0,
    System = 1,
    Temp = 2,
    InternetCache = 3,
    Cookies = 4,
    History = 5,
    Recent = 6,
    Desktop = 7,
    Programs = 8,
    Favorites = 9,
    Startup = 10,
    Profile = 11,
    AppData = 12,
    LocalSettings = 13, // the same folder as LocalAppData
    ProgramFiles = 15,
    CommonFiles = 16,
    StartMenu = 17,
    CommonAppData = 18,
    LocalAppData = 19,
    Fonts = 20,
    Templates = 21,
    NetHood = 22,
    SendTo = 23,
    Music = 24,
    Video = 25,
    PrintHood = 26,
    Pictures = 27,
    SystemX86 = 28,
    ProgramFilesX86 = 29,
    CommonProgramFiles = 30, // the same folder as CommonFiles
    CommonProgramFilesX86 = 31,
    AdminTools = 32,
    Resources = 33,
    CDBurnArea = 34,
    Documents = 35,
    ProgramFiles64 = 291,
    CommonProgramFiles64 = 311,
};

// The program's three folders, and the well-known folders by kind. Only AppPath and TFolder::Temp end in a backslash; a
// folder that cannot be found is empty.
//
// A plain value that any thread may make and read; the static functions ask Windows anew at every call.
class TAppFrame {
public:
    TAppFrame();

    const std::wstring& AppData() const { return FAppData; }
    const std::wstring& CommonAppData() const { return FCommonAppData; }
    const std::wstring& AppPath() const { return FAppPath; }

    // The all-users or the user's application-data folder: the first that exists of the shell's, the registry's and
    // the usual one.
    static std::wstring GetAppDataFolder(bool common);
    static std::wstring GetCommonFolderPath(TCommonFolder kind);
    static std::wstring GetFolderPath(TFolder kind);

private:
    std::wstring FAppData;
    std::wstring FCommonAppData;
    std::wstring FAppPath;
};

} // namespace vexo
