#pragma once

#include "base/file_stream.h"
#include "engine/system/folder_entry.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// A folder whose files an elevated process can trust: only Administrators and SYSTEM may write there, and while this
// object lives nobody can move it or put a link in its place. Any thread may use it, and several objects may hold the
// same folder.
//
// What an earlier run left there is kept. A link, or a folder that another user owns or could write to, is removed and
// made afresh. Missing parents are made; their rights are left alone, but none below Windows' own folders may be a
// link.
class TProtectedFolder {
public:
    // Takes a full path. Throws EOSError when the folder cannot be made safe.
    explicit TProtectedFolder(std::wstring_view path);

    // Ends in a backslash.
    const std::wstring& Path() const { return FPath; }

    // Opens a file of this folder for reading. Until the stream is closed nobody can change, rename or delete the file,
    // yet it can be run or loaded: so the file that starts is the file that was checked. Throws EOSError.
    TFileStream HoldFile(std::wstring_view name) const;

private:
    void RefuseLinkedParents() const;

    std::wstring FPath;
    std::vector<TFolderEntry> FHeldFolders; // from the outermost parent down to the folder itself
};

} // namespace vexo
