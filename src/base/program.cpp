#include "base/program.h"

#include "base/win32.h"

#include "base/exception.h"
#include "base/format.h"

#include <utility>

namespace vexo {

std::wstring ProgramPath() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    return path.substr(0, GetModuleFileNameW(nullptr, path.data(), kLongestPath));
}

TTexts ProgramArguments() {
    TTexts arguments = SplitCommandLine(GetCommandLineW());
    if (!arguments.empty())
        arguments.erase(arguments.begin());
    return arguments;
}

TTexts SplitCommandLine(std::wstring_view commandLine) {
    TTexts arguments;
    bool quoted = false;
    bool between = true;
    for (const wchar_t c : commandLine) {
        if (c <= L' ' && !quoted) {
            between = true;
            continue;
        }
        if (std::exchange(between, false))
            arguments.emplace_back();
        if (c == L'"')
            quoted = !quoted;
        else
            arguments.back() += c;
    }
    return arguments;
}

std::optional<TByteView> FindResourceData(const std::wstring& name) {
    const HRSRC resource = FindResourceW(nullptr, name.c_str(), RT_RCDATA);
    const HGLOBAL data = resource ? LoadResource(nullptr, resource) : nullptr;
    if (!data)
        return std::nullopt;
    return TByteView(static_cast<const std::uint8_t*>(LockResource(data)), SizeofResource(nullptr, resource));
}

TByteView ResourceData(const std::wstring& name) {
    if (const auto data = FindResourceData(name))
        return *data;
    throw Exception(Format(L"Resource %s not found", name));
}

} // namespace vexo
