#include "engine/system/app_frame.h"

#include "base/win32.h"

#include "base/files.h"
#include "base/path.h"
#include "base/program.h"
#include "engine/system/folders.h"
#include "engine/system/registry.h"

#include <shlobj.h>

namespace vexo {
namespace {

constexpr std::wstring_view kX86Suffix = L" (x86)";

std::wstring AppDataFromRegistry(bool common) {
    return ReadRegistryString(common ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                              LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)",
                              common ? L"Common AppData" : L"AppData");
}

std::wstring WithoutX86Suffix(std::wstring folder) {
    if (EndsWithText(folder, kX86Suffix))
        folder.resize(folder.size() - kX86Suffix.size());
    return folder;
}

std::optional<int> CsidlOf(TCommonFolder kind) {
    using enum TCommonFolder;
    switch (kind) {
    case AppData: return CSIDL_COMMON_APPDATA;
    case Desktop: return CSIDL_COMMON_DESKTOPDIRECTORY;
    case Programs: return CSIDL_COMMON_PROGRAMS;
    case StartMenu:
    case StartMenuRoot: return CSIDL_COMMON_STARTMENU;
    case Favorites: return CSIDL_COMMON_FAVORITES;
    case Startup: return CSIDL_COMMON_STARTUP;
    case Templates: return CSIDL_COMMON_TEMPLATES;
    case Documents: return CSIDL_COMMON_DOCUMENTS;
    case AdminTools: return CSIDL_COMMON_ADMINTOOLS;
    case Music: return CSIDL_COMMON_MUSIC;
    case Pictures: return CSIDL_COMMON_PICTURES;
    case Video: return CSIDL_COMMON_VIDEO;
    default: return std::nullopt;
    }
}

std::optional<int> CsidlOf(TFolder kind) {
    using enum TFolder;
    switch (kind) {
    case InternetCache: return CSIDL_INTERNET_CACHE;
    case Cookies: return CSIDL_COOKIES;
    case History: return CSIDL_HISTORY;
    case Recent: return CSIDL_RECENT;
    case Desktop: return CSIDL_DESKTOPDIRECTORY;
    case Programs: return CSIDL_PROGRAMS;
    case Favorites: return CSIDL_FAVORITES;
    case Startup: return CSIDL_STARTUP;
    case Profile: return CSIDL_PROFILE;
    case AppData: return CSIDL_APPDATA;
    case LocalSettings:
    case LocalAppData: return CSIDL_LOCAL_APPDATA;
    case ProgramFiles: return CSIDL_PROGRAM_FILES;
    case CommonFiles:
    case CommonProgramFiles: return CSIDL_PROGRAM_FILES_COMMON;
    case StartMenu: return CSIDL_STARTMENU;
    case CommonAppData: return CSIDL_COMMON_APPDATA;
    case Fonts: return CSIDL_FONTS;
    case Templates: return CSIDL_TEMPLATES;
    case NetHood: return CSIDL_NETHOOD;
    case SendTo: return CSIDL_SENDTO;
    case Music: return CSIDL_MYMUSIC;
    case Video: return CSIDL_MYVIDEO;
    case PrintHood: return CSIDL_PRINTHOOD;
    case Pictures: return CSIDL_MYPICTURES;
    case SystemX86: return CSIDL_SYSTEMX86;
    case ProgramFilesX86: return CSIDL_PROGRAM_FILESX86;
    case CommonProgramFilesX86: return CSIDL_PROGRAM_FILES_COMMONX86;
    case AdminTools: return CSIDL_ADMINTOOLS;
    case Resources: return CSIDL_RESOURCES;
    case CDBurnArea: return CSIDL_CDBURN_AREA;
    case Documents: return CSIDL_PERSONAL;
    default: return std::nullopt;
    }
}

std::wstring ShellFolderOrNone(std::optional<int> csidl) {
    return csidl ? GetShellFolder(*csidl) : L"";
}

} // namespace

TAppFrame::TAppFrame()
    : FAppData(GetAppDataFolder(false)), FCommonAppData(GetAppDataFolder(true)),
      FAppPath(ExtractFilePath(ProgramPath())) {}

std::wstring TAppFrame::GetAppDataFolder(bool common) {
    const int csidl = common ? CSIDL_COMMON_APPDATA : CSIDL_APPDATA;
    std::wstring folder = GetShellFolder(csidl);
    if (!DirectoryExists(folder))
        folder = AppDataFromRegistry(common);
    if (!DirectoryExists(folder))
        folder = DefaultFolderPath(csidl, ExtractFileDrive(GetWindowsDir()));
    return DirectoryExists(folder) ? folder : L"";
}

std::wstring TAppFrame::GetCommonFolderPath(TCommonFolder kind) {
    return ShellFolderOrNone(CsidlOf(kind));
}

std::wstring TAppFrame::GetFolderPath(TFolder kind) {
    using enum TFolder;
    switch (kind) {
    case Windows: return GetWindowsDir();
    case System: return GetSystemDir();
    case Temp: return GetTempDir();
    case ProgramFiles64: return WithoutX86Suffix(GetFolderPath(ProgramFiles));
    case CommonProgramFiles64: return ReplaceAllText(GetFolderPath(CommonProgramFiles), kX86Suffix, L"");
    default: return ShellFolderOrNone(CsidlOf(kind));
    }
}

} // namespace vexo
