#include "engine/download/resume_state.h"

#include "base/win32.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/ini/safe_ini_file.h"

#include <limits>

namespace vexo {
namespace {

constexpr std::wstring_view kGlobal = L"GLOBAL";
constexpr std::wstring_view kPartPrefix = L"PART_";

// Only a damaged file holds more. The length leaves room to add offsets up.
constexpr int kMaxPartCount = 1024;
constexpr std::int64_t kMaxContentLength = std::numeric_limits<std::int64_t>::max() / 4;

std::wstring PartSection(std::size_t index) {
    return Format(L"%s%d", kPartPrefix, index);
}

std::int64_t ReadNumber(const TCustomIni& ini, std::wstring_view section, std::wstring_view key) {
    return ParseInt64(ini.ReadString(section, key)).value_or(0);
}

void ReadPart(const TCustomIni& ini, const std::wstring& section, TPartState& part) {
    const std::int64_t count = ReadNumber(ini, section, L"DataCount");
    if (ReadNumber(ini, section, L"StartOffset") == part.StartOffset && count >= 0 && count <= part.ByteCount)
        part.DataCount = count;
    if (std::wstring url = ini.ReadString(section, L"URL"); !url.empty())
        part.URL = std::move(url);
}

void WritePart(TCustomIni& ini, const std::wstring& section, const TPartState& part) {
    ini.WriteInteger(section, L"StartOffset", part.StartOffset);
    ini.WriteInteger(section, L"EndOffset", part.EndOffset);
    ini.WriteInteger(section, L"DataCount", part.DataCount);
    ini.WriteString(section, L"URL", part.URL);
    ini.WriteBool(section, L"Done", part.Done());
}

} // namespace

std::int64_t TResumeState::DownloadedSize() const {
    std::int64_t size = 0;
    for (const TPartState& part : Parts)
        size += part.DataCount;
    return size;
}

std::vector<TPartState> SplitIntoParts(std::int64_t contentLength, int partCount, const std::wstring& url) {
    std::vector<TPartState> parts;
    std::int64_t start = 0;
    for (int i = 1; i <= partCount; ++i) {
        const std::int64_t end = i < partCount ? start + contentLength / partCount : contentLength;
        const std::int64_t byteCount = std::min(end, contentLength - 1) - start + 1;
        parts.push_back({start, end, std::max<std::int64_t>(byteCount, 0), 0, url});
        start = end + 1;
    }
    return parts;
}

std::wstring StateFileNameOf(std::wstring_view targetFileName) {
    return std::wstring(targetFileName) + L".dat";
}

std::optional<TResumeState> LoadResumeState(const std::wstring& fileName) {
    TSafeIniFile ini = TSafeIniFile::CreateInMemory();
    ini.LoadFromFile(fileName);
    TResumeState state{ini.ReadString(kGlobal, L"DownloadConfigMD5"), ini.ReadString(kGlobal, L"Url"),
                       ReadNumber(ini, kGlobal, L"ContentLength")};
    const int partCount = ini.ReadInteger(kGlobal, L"PartCount", 1);
    if (state.ContentLength <= 0 || state.ContentLength > kMaxContentLength || partCount <= 0 ||
        partCount > kMaxPartCount)
        return std::nullopt;

    state.Parts = SplitIntoParts(state.ContentLength, partCount, state.URL);
    for (std::size_t i = 0; i < state.Parts.size(); ++i)
        ReadPart(ini, PartSection(i), state.Parts[i]);
    return state;
}

void SaveResumeState(const std::wstring& fileName, const TResumeState& state) {
    TSafeIniFile ini = TSafeIniFile::CreateInMemory();
    ini.LoadFromFile(fileName);
    for (const std::wstring& section : ini.ReadSections()) {
        if (section == kGlobal || section.starts_with(kPartPrefix))
            ini.EraseSection(section);
    }

    ini.WriteString(kGlobal, L"DownloadConfigMD5", state.ConfigMD5);
    ini.WriteString(kGlobal, L"Url", state.URL);
    ini.WriteInteger(kGlobal, L"ContentLength", state.ContentLength);
    ini.WriteInteger(kGlobal, L"DownloadedSize", state.DownloadedSize());
    ini.WriteInteger(kGlobal, L"PartCount", std::ssize(state.Parts));
    for (std::size_t i = 0; i < state.Parts.size(); ++i)
        WritePart(ini, PartSection(i), state.Parts[i]);

    if (!ini.SaveToFile(fileName)) {
        DebugOutput(Format(L"SaveStatus-except: error %d", ini.LastError()));
        DeleteFileW(fileName.c_str());
    }
}

std::wstring ReadDownloadConfigMD5(const std::wstring& fileName) {
    TSafeIniFile ini = TSafeIniFile::CreateInMemory();
    ini.LoadFromFile(fileName);
    return ini.ReadString(kGlobal, L"DownloadConfigMD5");
}

} // namespace vexo
