#include "base/path.h"

namespace vexo {
namespace {

constexpr auto kNotFound = std::wstring_view::npos;

std::size_t NameStart(std::wstring_view path) {
    const std::size_t separator = path.find_last_of(L"\\:");
    return separator != kNotFound ? separator + 1 : 0;
}

} // namespace

std::wstring ExtractFileDrive(std::wstring_view path) {
    if (path.size() >= 2 && path[1] == L':')
        return std::wstring(path.substr(0, 2));
    if (!path.starts_with(L"\\\\"))
        return {};
    const std::size_t serverEnd = path.find(L'\\', 2);
    return std::wstring(serverEnd != kNotFound ? path.substr(0, path.find(L'\\', serverEnd + 1)) : path);
}

std::wstring ExtractFilePath(std::wstring_view path) {
    return std::wstring(path.substr(0, NameStart(path)));
}

std::wstring ExtractFileDir(std::wstring_view path) {
    const std::wstring folder = ExtractFilePath(path);
    // A root keeps its backslash: "C:" would mean the current folder of that drive.
    const bool isRoot = folder == L"\\" || folder.ends_with(L":\\");
    return isRoot ? folder : WithoutTrailingBackslash(folder);
}

std::wstring ExtractFileName(std::wstring_view path) {
    return std::wstring(path.substr(NameStart(path)));
}

std::wstring ExtractFileExt(std::wstring_view path) {
    const std::size_t dot = path.rfind(L'.');
    return dot != kNotFound && dot >= NameStart(path) ? std::wstring(path.substr(dot)) : L"";
}

std::wstring WithTrailingBackslash(std::wstring_view path) {
    return WithoutTrailingBackslash(path) + L'\\';
}

std::wstring WithoutTrailingBackslash(std::wstring_view path) {
    return std::wstring(path.ends_with(L'\\') ? path.substr(0, path.size() - 1) : path);
}

} // namespace vexo
