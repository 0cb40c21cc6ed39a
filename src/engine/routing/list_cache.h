#pragma once

// The copy of a backup-host list that is kept, scrambled, in a protected folder. Any thread may use it. Trouble with
// the file is never thrown: it just is not cached.

#include <span>
#include <string>
#include <string_view>

namespace vexo {

std::wstring ListCacheFolder();
// Each set of list addresses has a file of its own.
std::wstring ListCacheFileName(std::span<const std::wstring> listUrls);

std::wstring ReadListCache(const std::wstring& fileName, bool freshOnly);
void WriteListCache(const std::wstring& fileName, std::wstring_view list);

} // namespace vexo
