#pragma once

// The list of backup hosts: JSON that names, for each kind of request, the hosts by country and the default ones.

#include "base/bytes.h"
#include "base/text.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

class TJsonValue;

enum class THostKind { Api = 0, Update = 1, Sso = 2 };

// The JSON text of a list file, which may be compressed or scrambled; empty for anything else.
std::wstring DecodeBackupList(TByteView file);

// The country whose hosts serve this user. `locate` is only called when the list lets no locale setting decide.
std::wstring ParserSyscfg(const TJsonValue& syscfg, std::span<const std::wstring> localeCountries,
                          const std::function<std::wstring()>& locate);

// The country's hosts, then the default ones, without texts that are no host. A list key overrides the kind.
TTexts SelectBackupHosts(const TJsonValue& list, THostKind kind, std::wstring_view listKey, std::wstring_view country);

} // namespace vexo
