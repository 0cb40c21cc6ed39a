#include "installer/flow/setup_process.h"

#include "base/files.h"
#include "base/format.h"
#include "base/handle.h"
#include "base/message_pump.h"
#include "base/path.h"

#include <shellapi.h>

namespace vexo {
namespace {

bool IsProcessRunning(const TKernelHandle& process) {
    return process && WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT;
}

void WaitForEnd(const TKernelHandle& process) {
    // A limit that no setup reaches, so that the process is polled.
    constexpr std::chrono::years kForEver{1};
    PumpUntil([&] { return !IsProcessRunning(process); }, kForEver);
}

template <typename T>
T ReadAt(TStream& file, std::int64_t offset) {
    T value{};
    file.SetPosition(offset);
    file.ReadBuffer({reinterpret_cast<std::uint8_t*>(&value), sizeof value});
    return value;
}

} // namespace

void SynWaitForProcessEndShellExecute(const std::wstring& file, const std::wstring& parameters) {
    const std::wstring quotedFile = Format(L"\"%s\"", file);
    SHELLEXECUTEINFOW start{.cbSize = sizeof start,
                            .fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC,
                            .lpVerb = L"open",
                            .lpFile = quotedFile.c_str(),
                            .lpParameters = parameters.c_str(),
                            .nShow = SW_SHOWNORMAL};
    if (ShellExecuteExW(&start))
        WaitForEnd(TKernelHandle(start.hProcess));
}

bool RunProcessAndWait(const std::wstring& file, const std::wstring& parameters, bool show) {
    std::wstring commandLine = Format(L"\"%s\" %s", file, parameters);
    const std::wstring folder = ExtractFileDir(file);
    STARTUPINFOW start{.cb = sizeof start, .dwFlags = STARTF_USESHOWWINDOW};
    start.wShowWindow = show ? SW_SHOWNORMAL : SW_HIDE;

    // Named outright, the file is not searched for: the one that was found to exist is the one that starts.
    PROCESS_INFORMATION started{};
    if (!FileExists(file) || !CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                             folder.empty() ? nullptr : folder.c_str(), &start, &started))
        return false;
    const TKernelHandle thread(started.hThread);
    WaitForEnd(TKernelHandle(started.hProcess));
    return true;
}

TExeKind GetExeKind(TStream& file) {
    constexpr std::int64_t kSmallestExecutable = 4096;
    TExeKind kind = TExeKind::None;
    Guarded([&] {
        const auto dos = ReadAt<IMAGE_DOS_HEADER>(file, 0);
        if (file.Size() < kSmallestExecutable || dos.e_magic != IMAGE_DOS_SIGNATURE)
            return;
        const auto headers = ReadAt<IMAGE_NT_HEADERS32>(file, dos.e_lfanew);
        if (headers.Signature == IMAGE_NT_SIGNATURE)
            kind = headers.FileHeader.Characteristics & IMAGE_FILE_DLL ? TExeKind::Library : TExeKind::Program;
    });
    return kind;
}

} // namespace vexo
