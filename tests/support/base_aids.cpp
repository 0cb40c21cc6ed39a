/*
 * Builds Windows paths from a root folder in an environment variable, and makes scratch folders.
 */
#include "support/base_aids.h"

#include "base/win32.h"

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"

#include <atomic>
#include <cstdlib>

namespace vexo {
namespace {

std::wstring HostPath(const wchar_t* variable, std::wstring_view relativePath) {
    const wchar_t* folder = _wgetenv(variable);
    // Wine shows the host's root as drive Z:, so the folder /src and "a/b.txt" give
    // Z:\src\a\b.txt.
    return ReplaceAll(Format(L"Z:%s/%s", folder ? folder : L"", relativePath), L"/", L"\\");
}

} // namespace

std::wstring SourcePath(std::wstring_view relativePath) {
    return HostPath(L"VEXO_SOURCE", relativePath);
}

std::wstring BuildPath(std::wstring_view relativePath) {
    return HostPath(L"VEXO_BUILD", relativePath);
}

std::wstring MakeScratchFolder() {
    static std::atomic<int> count = 0;
    // The process id separates programs, the atomic counter the calls within one.
    std::wstring folder = Format(L"C:\\scratch\\%d-%d\\", GetCurrentProcessId(), ++count);
    ForceDirectories(folder);
    return folder;
}

} // namespace vexo
