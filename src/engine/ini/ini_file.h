#pragma once

#include "engine/ini/custom_ini.h"

#include <string>

namespace vexo {

// An INI file that Windows reads and writes in place, key by key. A write that fails throws EOSError. Where a write
// must be all or nothing, use TSafeIniFile.
class TIniFile final : public TCustomIni {
public:
    // Makes the file's folder and lifts the file's read-only attribute. A bare name means the current folder.
    explicit TIniFile(const std::wstring& fileName) : FFileName(PreparePath(fileName)) {}

    const std::wstring& FileName() const { return FFileName; }
    // Flushes Windows' cached copy.
    void UpdateFile();

    std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                            std::wstring_view fallback = {}) const override;
    TTexts ReadSections() const override;
    TTexts ReadSectionValues(std::wstring_view section) const override;
    void WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) override;
    void DeleteKey(std::wstring_view section, std::wstring_view key) override;
    void EraseSection(std::wstring_view section) override;

private:
    static std::wstring PreparePath(const std::wstring& fileName);
    void Write(std::wstring_view section, const wchar_t* key, const wchar_t* value);

    std::wstring FFileName;
};

} // namespace vexo
