#pragma once

#include "base/scope.h"
#include "engine/ini/ini_text.h"

#include <cstdint>
#include <string>

namespace vexo {

// An INI file that is read once, changed in memory and saved whole, as UTF-16. A save that fails leaves the old file as
// it was. Trouble with the file is never thrown: see LastError.
class TSafeIniFile final : public TIniText, TPinned {
public:
    // Makes a missing file, empty, and its folder.
    explicit TSafeIniFile(std::wstring fileName);
    // With no file of its own, so that nothing is ever made or saved; fill it with SetStrings or LoadFromFile.
    static TSafeIniFile CreateInMemory() { return TSafeIniFile(std::wstring()); }
    // Saves any changes, unless the file could not be read: that would replace its settings with nothing.
    ~TSafeIniFile() override;

    // Replaces the contents; a missing file reads as empty.
    void LoadFromFile(const std::wstring& fileName);
    // A read-only or hidden file is saved too, and stays so.
    bool SaveToFile(const std::wstring& fileName);
    // Saves to the INI's own file, even after a failed load.
    bool UpdateFile();

    bool LoadFailed() const { return FLoadFailed; }
    // Windows' error code of the last load or save; 0 after a success.
    std::uint32_t LastError() const { return FLastError; }

private:
    std::wstring FFileName;
    bool FLoadFailed = false;
    std::uint32_t FLastError = 0;
};

// Makes a folder and its missing parents, or throws an EOSError that names it.
void ForceFolder(const std::wstring& folder);

} // namespace vexo
