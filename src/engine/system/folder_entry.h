#pragma once

#include "base/handle.h"
#include "base/text.h"

#include <string>
#include <utility>

namespace vexo {

// An open file or folder in a place where other users may be at work. Children are opened through their parent's handle
// and a link is opened as itself, so nothing that anybody swaps meanwhile can lead somewhere else. Nobody can rename or
// delete an entry while it is open.
//
// Whoever opens one owns it, as TProtectedFolder owns the folders that it holds; it can be moved but not copied. Any
// thread may use it.
class TFolderEntry {
public:
    // Follows links: for a folder whose place Windows vouches for. Throws EOSError.
    static TFolderEntry OpenRoot(const std::wstring& path);

    // Opens a folder in this one. A missing one is made, with the given rights or else inherited ones. Throws EOSError.
    TFolderEntry OpenFolder(const std::wstring& name, ACCESS_MASK extraAccess = 0,
                            PSECURITY_DESCRIPTOR rights = nullptr) const;

    // An empty folder can be turned into a link even while it is held. This puts a file into it, which goes again with
    // the returned entry. Throws EOSError.
    TFolderEntry KeepFromBeingEmpty() const;
    // Removes a file, a link or a whole folder from this one, as far as it can. What a link leads to is not touched.
    void Remove(const std::wstring& name) const { Remove(name, 0); }

    TTexts Names() const;
    bool IsLink() const;
    HANDLE Handle() const { return FHandle.Get(); }

private:
    TFolderEntry(TKernelHandle handle, std::wstring path) : FHandle(std::move(handle)), FPath(std::move(path)) {}

    // Has no handle when it fails; GetLastError then says why.
    TFolderEntry Open(const std::wstring& name, ACCESS_MASK access, ULONG disposition, ULONG options,
                      PSECURITY_DESCRIPTOR rights) const;
    void Remove(const std::wstring& name, int depth) const;
    void LiftReadOnly(const std::wstring& name) const;

    TKernelHandle FHandle;
    std::wstring FPath;
};

} // namespace vexo
