#include "engine/ini/ini_text.h"

#include "base/string_list.h"

#include <utility>

namespace vexo {
namespace {

std::optional<std::wstring_view> WholeLine(std::wstring_view line) {
    return line;
}

std::optional<std::wstring_view> KeyOfLine(std::wstring_view line) {
    const auto pair = SplitNameValue(line);
    return pair ? std::optional(pair->Name) : std::nullopt;
}

std::wstring MakeLine(std::wstring_view key, std::wstring_view value) {
    return std::wstring(key).append(L"=").append(value);
}

std::wstring NormalizeLine(const std::wstring& line) {
    const auto pair = SplitNameValue(line);
    return pair ? MakeLine(Trim(pair->Name), Trim(pair->Value)) : line;
}

} // namespace

TIniText::TIniText() : FNames(WholeLine) {}

TIniText::TIniText(std::wstring_view text) : TIniText() {
    SetStrings(SplitLines(text));
    MarkSaved();
}

void TIniText::SetStrings(std::span<const std::wstring> lines) {
    FNames = TIniHashedStringList(WholeLine);
    FSections.clear();
    FModified = true;
    for (const std::wstring& rawLine : lines) {
        const std::wstring line = Trim(rawLine);
        if (line.empty() || line.starts_with(L';'))
            continue;
        if (line.starts_with(L'[') && line.ends_with(L']'))
            AddSection(Trim(line.substr(1, line.size() - 2)));
        else if (!FSections.empty())
            FSections.back().Add(NormalizeLine(line));
    }
}

std::wstring TIniText::Text() const {
    std::wstring text;
    for (std::size_t i = 0; i < FSections.size(); ++i) {
        text.append(L"[").append(FNames.Lines()[i]).append(L"]\r\n");
        for (const std::wstring& line : FSections[i].Lines())
            text.append(line).append(L"\r\n");
        text.append(L"\r\n");
    }
    return text;
}

std::wstring TIniText::ReadString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback) const {
    if (const auto index = FNames.IndexOfName(section)) {
        if (const auto line = FSections[*index].IndexOfName(key))
            return FSections[*index].Lines()[*line].substr(key.size() + 1);
    }
    return std::wstring(fallback);
}

TTexts TIniText::ReadSectionValues(std::wstring_view section) const {
    const auto index = FNames.IndexOfName(section);
    return index ? FSections[*index].Lines() : TTexts();
}

void TIniText::WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    const auto index = FNames.IndexOfName(section);
    (index ? FSections[*index] : AddSection(std::wstring(section))).Put(MakeLine(key, value));
    FModified = true;
}

void TIniText::DeleteKey(std::wstring_view section, std::wstring_view key) {
    if (const auto index = FNames.IndexOfName(section)) {
        if (const auto line = FSections[*index].IndexOfName(key)) {
            FSections[*index].Delete(*line);
            FModified = true;
        }
    }
}

void TIniText::EraseSection(std::wstring_view section) {
    if (const auto index = FNames.IndexOfName(section)) {
        FNames.Delete(*index);
        FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(*index));
        FModified = true;
    }
}

TIniHashedStringList& TIniText::AddSection(std::wstring name) {
    FNames.Add(std::move(name));
    return FSections.emplace_back(KeyOfLine);
}

} // namespace vexo
