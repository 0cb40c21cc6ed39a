#pragma once

// Where the maker's products keep their files: KVR is Vexo Screen Recorder, ZQV is Corvane. Paths end in a backslash.

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

struct TProductNames {
    std::wstring_view Folder;       // below the program-files and the application-data folder
    std::wstring_view UninstallKey; // below Windows' uninstall list
    std::wstring_view BetaKey;      // in the section "Beta" of the product's Update.ini
};

inline constexpr TProductNames kKVRNames{L"Vexo Screen Recorder", L"Vexo Screen Recorder_is1", L"ver1"};
inline constexpr TProductNames kZQVNames{L"Ulmar\\Corvane", L"Corvane_is1", L"ver14"};

// One product's folders, for one thread.
class TProductPaths {
public:
    explicit TProductPaths(const TProductNames& names) : FNames(names) {}

    // Where the product is installed, or else would be.
    std::wstring InstallPath() const;
    // Once the product's Update.ini was read the answer stands, so the data folder does not move under a running
    // program.
    bool IsBeta();
    std::wstring AppDataPath();

private:
    TProductNames FNames;
    std::optional<bool> FBeta;
};

// The answers for this run, for the main thread.
std::wstring GetKVRInstallPath();
bool GetKVRBetaFlag();
std::wstring GetKVRAppDataPath();
std::wstring GetZQVInstallPath();
bool GetZQVBetaFlag();
std::wstring GetZQVAppDataPath();

} // namespace vexo
