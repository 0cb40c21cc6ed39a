#pragma once

#include "engine/ini/custom_ini.h"
#include "engine/ini/hashed_string_list.h"

#include <span>
#include <vector>

namespace vexo {

// An INI in memory, with no file behind it. The parser takes any text: it trims names and values, and drops comments,
// empty lines and whatever stands before the first section. A repeated section is kept, but lookups find the first.
class TIniText : public TCustomIni {
public:
    TIniText();
    explicit TIniText(std::wstring_view text);

    // Replaces the contents.
    void SetStrings(std::span<const std::wstring> lines);
    // Each section as "[name]", its lines and an empty line; every line ends in CR LF.
    std::wstring Text() const;

    bool Modified() const { return FModified; }

    std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                            std::wstring_view fallback = {}) const override;
    TTexts ReadSections() const override { return FNames.Lines(); }
    TTexts ReadSectionValues(std::wstring_view section) const override;
    void WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) override;
    void DeleteKey(std::wstring_view section, std::wstring_view key) override;
    void EraseSection(std::wstring_view section) override;

protected:
    void MarkSaved() { FModified = false; }

private:
    TIniHashedStringList& AddSection(std::wstring name);

    TIniHashedStringList FNames;
    std::vector<TIniHashedStringList> FSections; // in the order of FNames
    bool FModified = false;
};

} // namespace vexo
