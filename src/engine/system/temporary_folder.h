#pragma once

#include "base/scope.h"
#include "engine/system/protected_folder.h"

#include <optional>
#include <string>

namespace vexo {

// The fresh, randomly named protected folder that takes all of a run's temporary files. wWinMain owns the one instance.
class TTemporaryFolder : TPinned {
public:
    // Also removes what earlier runs had to leave behind. Throws EOSError when the folder can be made neither in the
    // user's temporary folder nor in Windows' own.
    TTemporaryFolder();
    ~TTemporaryFolder() { Remove(); }

    // Ends in a backslash.
    const std::wstring& Path() const { return FPath; }

    // Call this before TerminateProcess, which runs no destructor. Files that are open or loaded stay for the next run.
    void Remove() noexcept;

private:
    void MakeIn(const std::wstring& parentPath);

    std::wstring FPath;
    std::optional<TProtectedFolder> FFolder;
};

} // namespace vexo
