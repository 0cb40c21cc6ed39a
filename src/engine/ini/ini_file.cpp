#include "engine/ini/ini_file.h"

#include "base/format.h"
#include "base/os_error.h"
#include "base/path.h"
#include "engine/ini/safe_ini_file.h"

namespace vexo {
namespace {

constexpr std::size_t kValueRoom = 2048;
constexpr std::size_t kListRoom = 16384;

// The profile functions tell of a short buffer only by filling it, up to one or two closing zeros.
std::wstring ReadGrowing(std::size_t room, const auto& read) {
    for (;; room += room / 2) {
        std::wstring text(room, L'\0');
        text.resize(read(text.data(), static_cast<DWORD>(room)));
        if (text.size() + 2 < room)
            return text;
    }
}

TTexts ReadList(const auto& read) {
    TTexts items = Split(ReadGrowing(kListRoom, read), L'\0');
    std::erase(items, L"");
    return items;
}

} // namespace

std::wstring TIniFile::PreparePath(const std::wstring& fileName) {
    // Given a bare name, the profile functions would look in the Windows folder.
    const std::wstring folder = ExtractFileDir(fileName);
    std::wstring path = folder.empty() || folder == L"\\" ? L".\\" + fileName : fileName;
    Guarded([&] { ForceFolder(folder); });
    if (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY)
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return path;
}

void TIniFile::UpdateFile() {
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, PreparePath(FFileName).c_str());
}

std::wstring TIniFile::ReadString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback) const {
    return ReadGrowing(kValueRoom, [&](wchar_t* buffer, DWORD room) {
        return GetPrivateProfileStringW(std::wstring(section).c_str(), std::wstring(key).c_str(),
                                        std::wstring(fallback).c_str(), buffer, room, FFileName.c_str());
    });
}

TTexts TIniFile::ReadSections() const {
    return ReadList(
        [&](wchar_t* buffer, DWORD room) { return GetPrivateProfileSectionNamesW(buffer, room, FFileName.c_str()); });
}

TTexts TIniFile::ReadSectionValues(std::wstring_view section) const {
    return ReadList([&](wchar_t* buffer, DWORD room) {
        return GetPrivateProfileSectionW(std::wstring(section).c_str(), buffer, room, FFileName.c_str());
    });
}

void TIniFile::WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    Write(section, std::wstring(key).c_str(), std::wstring(value).c_str());
}

void TIniFile::DeleteKey(std::wstring_view section, std::wstring_view key) {
    Write(section, std::wstring(key).c_str(), nullptr);
}

void TIniFile::EraseSection(std::wstring_view section) {
    Write(section, nullptr, nullptr);
}

void TIniFile::Write(std::wstring_view section, const wchar_t* key, const wchar_t* value) {
    const std::wstring name(section);
    if (!WritePrivateProfileStringW(name.c_str(), key, value, FFileName.c_str())) {
        const DWORD error = GetLastError();
        throw EOSError(Format(L"Unable to write to \"%s\"", FFileName), error);
    }
}

} // namespace vexo
