#pragma once

#include "base/stream.h"
#include "engine/ini/ini_text.h"

#include <string>
#include <string_view>

namespace vexo {

class TComponent;

// The texts of one language at a time. A text that the table lacks stays as designed, or as the caller's fallback.
// The main form owns it, and the main thread uses it.
class TLanguage {
public:
    // The code starts the names of the table's sections: "KVR_M" for messages, "KVR_" and its name for a form.
    explicit TLanguage(std::wstring_view productCode) : FSectionPrefix(std::wstring(productCode) + L'_') {}

    // Loads the table that the program carries under a language's name. Without one the present table stays.
    bool LoadLanguage(std::wstring_view name);
    // Takes UTF-16 INI text. When the stream fails, the present table stays.
    void LoadFromStream(TStream& stream);

    // Gives a form, and the components that it owns, the texts that the table holds under their names.
    void TranslateComponent(TComponent& form) const;

    // Messages by key.
    std::wstring GetText(std::wstring_view key, std::wstring_view fallback) const;
    std::wstring GetValue(std::wstring_view key) const { return GetText(key, {}); }

    std::wstring ReadString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback) const {
        return FTextIni.ReadString(section, key, fallback);
    }

private:
    void Load(TByteView table);

    std::wstring FSectionPrefix;
    TIniText FTextIni;
};

} // namespace vexo
