#pragma once

#include "base/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

// What every kind of INI can do. Sections and keys are found without regard to case. One thread uses an INI at a time.
class TCustomIni {
public:
    virtual ~TCustomIni() = default;

    virtual std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                                    std::wstring_view fallback = {}) const = 0;
    // A value that is no integer reads as the fallback too. Any integer but 0 is true.
    std::int32_t ReadInteger(std::wstring_view section, std::wstring_view key, std::int32_t fallback = 0) const;
    bool ReadBool(std::wstring_view section, std::wstring_view key, bool fallback = false) const;

    // The section names, a section's keys and a section's lines, each in stored order.
    virtual TTexts ReadSections() const = 0;
    TTexts ReadSection(std::wstring_view section) const;
    virtual TTexts ReadSectionValues(std::wstring_view section) const = 0;

    // A section without lines counts as missing.
    bool SectionExists(std::wstring_view section) const;
    bool ValueExists(std::wstring_view section, std::wstring_view key) const;

    virtual void WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) = 0;
    void WriteInteger(std::wstring_view section, std::wstring_view key, std::int64_t value);
    void WriteBool(std::wstring_view section, std::wstring_view key, bool value);

    virtual void DeleteKey(std::wstring_view section, std::wstring_view key) = 0;
    virtual void EraseSection(std::wstring_view section) = 0;

protected:
    TCustomIni() = default;
    TCustomIni(const TCustomIni&) = default;
    TCustomIni& operator=(const TCustomIni&) = default;
};

} // namespace vexo
