#pragma once

// The campaign tag: a JSON object between "[||" and "||]" in the last 512 bytes of the installer's file. It names the
// campaign that handed this copy out, and its members go into the registry for the product to find. Nothing here
// throws.

#include "base/win32.h"

#include <string>
#include <string_view>

namespace vexo {

// The registry key that takes the campaign's values. It is made when it is missing.
struct TCampaignKey {
    HKEY Root = HKEY_LOCAL_MACHINE;
    std::wstring Path;
    bool Use64BitView = false;
};

// The file's last 512 bytes as text, zeros included; empty for a shorter or unreadable file.
std::wstring ReadAffArea(const std::wstring& fileName);
// The trimmed text between the marks; empty without them.
std::wstring ReadAffTag(const std::wstring& fileName);

// Writes the values of the file's tag and returns the tag. A `campaign` from the command line wins over the tag's.
std::wstring WriteAffInfo(std::wstring_view campaign, const std::wstring& fileName, const TCampaignKey& key,
                          bool reinstall);

// Writes "insur", unless an earlier campaign still deserves the credit: on a reinstall, or within a day of
// uninstalling.
void WriteInsur(std::wstring_view campaign, const TCampaignKey& key, bool reinstall);

} // namespace vexo
