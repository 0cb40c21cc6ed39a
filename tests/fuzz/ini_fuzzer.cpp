// Parses INI text, and reads, rewrites and deletes all that it holds.

#include "engine/ini/ini_text.h"
#include "fuzzer.h"

namespace vexo {

void Fuzz(TByteView input) {
    TIniText ini(TextOf(input));
    // The input itself may be laid out differently, so the comparison starts from the text the
    // parser gives out, which must survive a second pass.
    Require(TIniText(ini.Text()).Text() == ini.Text(), "what is written reads the same");

    for (const std::wstring& section : ini.ReadSections()) {
        for (const std::wstring& key : ini.ReadSection(section)) {
            const std::int32_t number = ini.ReadInteger(section, key);
            // The complement differs from every number, 0 giving -1, so a write that does nothing
            // can't pass.
            ini.WriteInteger(section, key, ~number);
            Require(ini.ReadInteger(section, key) == ~number, "a value reads as it was written");
            ini.DeleteKey(section, key);
        }
        ini.EraseSection(section);
    }
    Require(ini.Text().empty(), "every section can be erased");
}

} // namespace vexo
