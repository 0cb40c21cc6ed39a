#pragma once

// Where the product goes, and what the user may ask for instead.

#include "installer/flow/drives.h"

#include <string>
#include <string_view>

namespace vexo {

struct TInstalledPath {
    // Ends in a backslash.
    std::wstring Path;
    // The product is installed already, so the folder is not the user's to choose.
    bool Locked = false;
};

// The folder of an existing install, or else the usual one.
TInstalledPath GetInstalledPath();

// The folder with the product's own folder at its end, once, and a backslash.
std::wstring WithProductFolder(std::wstring_view folder);

// Without the blanks around each name.
std::wstring TrimPathParts(std::wstring_view path);
bool IsValidPathSyntax(std::wstring_view path);
// A path from the root of a fixed drive, or that root itself.
bool IsFolderOnFixedDrive(std::wstring_view path, const TDrives& drives);
// The same, and well-formed.
bool IsAcceptableFolder(std::wstring_view path, const TDrives& drives);

bool IsRefusedWhenTyped(wchar_t c);
// The text after an edit, cut at the first refused character that the edit brought in. A full stop that was there
// before, as in a folder chosen by browsing, is left alone.
std::wstring CutAtRefusedCharacter(std::wstring_view before, std::wstring_view after);

// Removes a folder that an earlier run made and never filled. Only the product's own folder is taken.
void RemoveEmptyFolder(std::wstring_view folder);

} // namespace vexo
