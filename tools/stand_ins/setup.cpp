// Stands in for the product's setup. It records its start in setup.log, and these files beside that one steer it:
//
//   setup.seconds   holds the number of seconds that it takes
//   setup.hold      makes it wait until the file is gone
//   setup.fail      makes it end without installing, and with exit code 0 all the same

#include "records.h"

#include "base/com_ptr.h"
#include "base/handle.h"
#include "base/numbers.h"
#include "base/os_error.h"
#include "base/path.h"
#include "base/program.h"
#include "base/text.h"

#include <shlobj.h>

#include <chrono>
#include <thread>

namespace vexo {
namespace {

constexpr const wchar_t* kProductKey = L"Software\\Vexo Screen Recorder";
constexpr const wchar_t* kUninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vexo Screen Recorder_is1";

struct TSwitches {
    std::wstring Folder;
    std::wstring Campaign;
    bool Silent = false;
    bool DesktopIcon = false;
    bool TaskbarIcon = false;
    bool WriteCampaign = true;
};

// The C runtime's argv is of no use: it takes the end of /DIR="C:\Folder\" for an escaped quote.
TSwitches ReadSwitches() {
    TSwitches switches;
    for (const std::wstring& argument : ProgramArguments()) {
        const std::wstring value = argument.substr(argument.find(L'=') + 1);
        if (StartsWithText(argument, L"/DIR="))
            switches.Folder = WithTrailingBackslash(value);
        else if (StartsWithText(argument, L"/TASKS="))
            switches.DesktopIcon = SameText(value, L"desktopicon");
        else if (StartsWithText(argument, L"/insur="))
            switches.Campaign = value;
        else if (SameText(argument, L"/VerySilent"))
            switches.Silent = true;
        else if (SameText(argument, L"/CreateTaskbar"))
            switches.TaskbarIcon = true;
        else if (SameText(argument, L"/DoNotWirteInsur"))
            switches.WriteCampaign = false;
    }
    return switches;
}

void TakeTime() {
    if (const std::wstring seconds = MeetingFile(L"setup.seconds"); FileExists(seconds)) {
        const int count = ParseInt(Trim(DecodeTextFile(LoadFile(seconds)))).value_or(0);
        std::this_thread::sleep_for(std::chrono::seconds(count));
    }
    while (FileExists(MeetingFile(L"setup.hold")))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// Like the product's own setup, both builds write to the 32-bit view.
void WriteValue(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type, TByteView data) {
    TUniqueHandle<HKEY, RegCloseKey> key;
    LSTATUS status =
        RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY, nullptr, key.Put(), nullptr);
    if (status == ERROR_SUCCESS)
        status = RegSetValueExW(key.Get(), name, 0, type, data.data(), data.size());
    if (status != ERROR_SUCCESS)
        throw EOSError(L"Cannot write to the registry", status);
}

void WriteMachineText(const wchar_t* path, const wchar_t* name, const std::wstring& text) {
    WriteValue(HKEY_LOCAL_MACHINE, path, name, REG_SZ, ToUtf16(text + L'\0'));
}

void AddIcon(int shellFolder, const wchar_t* subfolder, const std::wstring& program) {
    std::wstring folder(MAX_PATH, L'\0');
    if (FAILED(
            SHGetFolderPathAndSubDirW(nullptr, shellFolder | CSIDL_FLAG_CREATE, nullptr, 0, subfolder, folder.data())))
        throw Exception(L"Cannot find the folder of a shortcut");
    const std::wstring path = TrimRight(folder) + L"\\Vexo Screen Recorder.lnk";

    const auto link = TComPtr<IShellLinkW>::Create(CLSID_ShellLink);
    const auto file = link.As<IPersistFile>();
    if (!file || FAILED(link->SetPath(program.c_str())) || FAILED(file->Save(path.c_str(), TRUE)))
        throw Exception(L"Cannot create a shortcut");
}

void Install(const TSwitches& switches) {
    if (!switches.Silent || switches.Folder.empty())
        throw Exception(L"The stand-in has no wizard: it needs /VerySilent and /DIR");

    const std::wstring program = switches.Folder + L"KvrMain.exe";
    ForceDirectories(switches.Folder);
    SaveFile(program, ResourceData(L"KvrMain"));
    SaveFile(switches.Folder + L"VexoDownloader.exe", ResourceData(L"VexoDownloader"));

    CoInitialize(nullptr);
    if (switches.DesktopIcon)
        AddIcon(CSIDL_DESKTOPDIRECTORY, nullptr, program);
    if (switches.TaskbarIcon)
        AddIcon(CSIDL_APPDATA, L"Microsoft\\Internet Explorer\\Quick Launch\\User Pinned\\TaskBar", program);

    if (switches.WriteCampaign && !switches.Campaign.empty())
        WriteMachineText(kProductKey, L"insur", switches.Campaign);
    WriteMachineText(kUninstallKey, L"DisplayName", L"Vexo Screen Recorder");
    WriteMachineText(kUninstallKey, L"InstallLocation", switches.Folder);
    WriteValue(HKEY_CURRENT_USER, kProductKey, L"InstallFinished", REG_DWORD, TBytes{1, 0, 0, 0});
}

void Run() {
    RecordStart(L"setup");
    TakeTime();
    if (!FileExists(MeetingFile(L"setup.fail")))
        Install(ReadSwitches());
}

} // namespace
} // namespace vexo

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return vexo::Guarded(vexo::Run) ? 0 : 1;
}
