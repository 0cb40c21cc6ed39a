#include "engine/ini/custom_ini.h"

#include "base/numbers.h"
#include "base/string_list.h"

namespace vexo {

std::int32_t TCustomIni::ReadInteger(std::wstring_view section, std::wstring_view key, std::int32_t fallback) const {
    return ParseInt(ReadString(section, key)).value_or(fallback);
}

bool TCustomIni::ReadBool(std::wstring_view section, std::wstring_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

TTexts TCustomIni::ReadSection(std::wstring_view section) const {
    TTexts keys;
    for (const std::wstring& line : ReadSectionValues(section)) {
        if (const auto pair = SplitNameValue(line))
            keys.emplace_back(pair->Name);
    }
    return keys;
}

bool TCustomIni::SectionExists(std::wstring_view section) const {
    return !ReadSectionValues(section).empty();
}

bool TCustomIni::ValueExists(std::wstring_view section, std::wstring_view key) const {
    return TStringList(ReadSectionValues(section)).IndexOfName(key).has_value();
}

void TCustomIni::WriteInteger(std::wstring_view section, std::wstring_view key, std::int64_t value) {
    WriteString(section, key, std::to_wstring(value));
}

void TCustomIni::WriteBool(std::wstring_view section, std::wstring_view key, bool value) {
    WriteString(section, key, value ? L"1" : L"0");
}

} // namespace vexo
