// The eyes of tools/driver inside Windows. It reads one question a line, and ends each answer with an empty line:
//
//   windows       class, box and text of every visible window, children included, separated by tabs
//   target FILE   where a shortcut leads
//   hold FILE     keeps the file open so that nobody else can read it
//   lock FILE     keeps the file open as a running program does: others may read it, but not change or delete it
//   release       closes the file of hold or lock
//   swap FILE NEW tries to open the file for writing, to delete it and to put NEW (a name without blanks) in its
//                 place, and gives a line of each attempt and "done" or the system's error number
//   post CLASS N  posts message N to the first visible top-level window whose class begins with CLASS
//   close TITLE   asks the first visible top-level window of that title to close, as Alt+F4 does, and says "asked"

#include "base/win32.h"

#include "base/com_ptr.h"
#include "base/encoding.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/handle.h"
#include "base/numbers.h"
#include "base/os_error.h"
#include "base/text.h"

#include <shlobj.h>

#include <array>
#include <cstdio>
#include <functional>

namespace vexo {
namespace {

using TLine = std::array<wchar_t, 1024>;

void Print(std::wstring_view line) {
    std::puts(ToUtf8(line).c_str());
}

BOOL CALLBACK PrintWindowLine(HWND window, LPARAM /*unused*/) {
    RECT box{};
    TLine kind{};
    TLine text{};
    if (!IsWindowVisible(window) || !GetWindowRect(window, &box) || !GetClassNameW(window, kind.data(), kind.size()))
        return TRUE;
    // Only an edit is asked for its text: a program that is busy would keep the answer waiting.
    if (Contains(kind.data(), L"Edit"))
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    else
        InternalGetWindowText(window, text.data(), text.size());
    Print(Format(L"%s\t%d %d %d %d\t%s", kind.data(), box.left, box.top, box.right - box.left, box.bottom - box.top,
                 text.data()));
    return TRUE;
}

std::wstring ShortcutTarget(const std::wstring& fileName) {
    const auto link = TComPtr<IShellLinkW>::Create(CLSID_ShellLink);
    const auto file = link.As<IPersistFile>();
    TLine target{};
    if (!file || FAILED(file->Load(fileName.c_str(), STGM_READ)) ||
        FAILED(link->GetPath(target.data(), target.size(), nullptr, 0)))
        throw Exception(L"Cannot read the shortcut");
    return target.data();
}

TKernelHandle Open(const std::wstring& fileName, DWORD sharing) {
    TKernelHandle file(CreateFileW(fileName.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file)
        throw EOSError(L"Cannot hold the file");
    return file;
}

void PrintOutcome(std::wstring_view attempt, bool done) {
    const DWORD error = GetLastError();
    Print(Format(L"%s\t%s", attempt, done ? std::wstring(L"done") : Format(L"%d", error)));
}

// Each way in which another program could change what a file holds, or which file goes by its name.
void Swap(std::wstring_view arguments) {
    const std::size_t blank = arguments.rfind(L' ');
    const std::wstring file(arguments.substr(0, blank));
    const std::wstring replacement(arguments.substr(blank + 1));
    const bool opened = static_cast<bool>(
        TKernelHandle(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)));
    PrintOutcome(L"write", opened);
    PrintOutcome(L"delete", DeleteFileW(file.c_str()));
    PrintOutcome(L"replace", MoveFileExW(replacement.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING));
}

struct TWindowSearch {
    const std::function<bool(HWND)>& Test;
    HWND Found = nullptr;
};

BOOL CALLBACK TestWindow(HWND window, LPARAM search) {
    auto& [test, found] = *reinterpret_cast<TWindowSearch*>(search);
    if (IsWindowVisible(window) && test(window))
        found = window;
    return found ? FALSE : TRUE;
}

// The first visible top-level window that passes the test.
HWND FindShownWindow(const std::function<bool(HWND)>& test) {
    TWindowSearch search{test};
    EnumWindows(TestWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

void PostTo(HWND window, UINT message) {
    if (!window || !PostMessageW(window, message, 0, 0))
        throw Exception(L"Cannot post the message");
}

void Post(std::wstring_view argument) {
    const std::size_t blank = argument.rfind(L' ');
    const std::wstring_view kind = argument.substr(0, blank);
    PostTo(FindShownWindow([&](HWND window) {
               TLine name{};
               return GetClassNameW(window, name.data(), name.size()) &&
                      std::wstring_view(name.data()).starts_with(kind);
           }),
           static_cast<UINT>(ParseInt(argument.substr(blank + 1)).value_or(0)));
}

// What Alt+F4 and the taskbar's Close ask of a window, without depending on where the keyboard's focus is yet.
void Close(std::wstring_view title) {
    const HWND window = FindShownWindow([&](HWND window) {
        TLine text{};
        GetWindowTextW(window, text.data(), text.size());
        return std::wstring_view(text.data()) == title;
    });
    if (window && PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0))
        Print(L"asked");
}

void AnswerQuestions() {
    CoInitialize(nullptr);
    TKernelHandle held;
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), stdin);) {
        const std::wstring question = Trim(FromUtf8(line.data()));
        const std::wstring argument = question.substr(question.find(L' ') + 1);
        if (question == L"windows")
            EnumChildWindows(GetDesktopWindow(), PrintWindowLine, 0);
        else if (question.starts_with(L"target "))
            Print(ShortcutTarget(argument));
        else if (question.starts_with(L"hold "))
            held = Open(argument, FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        else if (question.starts_with(L"lock "))
            held = Open(argument, FILE_SHARE_READ);
        else if (question.starts_with(L"swap "))
            Swap(argument);
        else if (question == L"release")
            held = {};
        else if (question.starts_with(L"post "))
            Post(argument);
        else if (question.starts_with(L"close "))
            Close(argument);
        Print(L"");
        std::fflush(stdout);
    }
}

} // namespace
} // namespace vexo

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return vexo::Guarded(vexo::AnswerQuestions) ? 0 : 1;
}
