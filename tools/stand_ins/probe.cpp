// The eyes of tools/driver inside Windows. It reads one question a line, and ends each answer with an empty line:
//
//   windows       class, box and text of every visible window, children included, separated by tabs
//   target FILE   where a shortcut leads
//   hold FILE     keeps the file open so that nobody else can read it
//   release       closes that file
//   post CLASS N  posts message N to the first visible top-level window whose class begins with CLASS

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

TKernelHandle Hold(const std::wstring& fileName) {
    TKernelHandle file(CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
    if (!file)
        throw EOSError(L"Cannot hold the file");
    return file;
}

struct TPost {
    std::wstring Kind;
    UINT Message = 0;
    bool Posted = false;
};

BOOL CALLBACK PostToWindow(HWND window, LPARAM request) {
    auto& post = *reinterpret_cast<TPost*>(request);
    TLine kind{};
    if (!IsWindowVisible(window) || !GetClassNameW(window, kind.data(), kind.size()) ||
        !std::wstring_view(kind.data()).starts_with(post.Kind))
        return TRUE;
    post.Posted = PostMessageW(window, post.Message, 0, 0);
    return FALSE;
}

void Post(std::wstring_view argument) {
    const std::size_t blank = argument.rfind(L' ');
    TPost post{.Kind = std::wstring(argument.substr(0, blank))};
    post.Message = static_cast<UINT>(ParseInt(argument.substr(blank + 1)).value_or(0));
    EnumWindows(PostToWindow, reinterpret_cast<LPARAM>(&post));
    if (!post.Posted)
        throw Exception(L"Cannot post the message");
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
            held = Hold(argument);
        else if (question == L"release")
            held = {};
        else if (question.starts_with(L"post "))
            Post(argument);
        Print(L"");
        std::fflush(stdout);
    }
}

} // namespace
} // namespace vexo

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return vexo::Guarded(vexo::AnswerQuestions) ? 0 : 1;
}
