#pragma once

// How a download is cut into parts and how far each has come, and the file beside the target that remembers it.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

struct TPartState {
    std::int64_t StartOffset = 0;
    // The end of the range that is asked for. The last part's lies one past the file's end.
    std::int64_t EndOffset = 0;
    // The bytes of that range that lie in the file.
    std::int64_t ByteCount = 0;
    std::int64_t DataCount = 0;
    std::wstring URL;

    std::int64_t NextOffset() const { return StartOffset + DataCount; }
    std::int64_t Missing() const { return ByteCount - DataCount; }
    bool Done() const { return Missing() <= 0; }
};

struct TResumeState {
    std::wstring ConfigMD5;
    std::wstring URL;
    std::int64_t ContentLength = 0;
    std::vector<TPartState> Parts;

    std::int64_t DownloadedSize() const;
    bool Done() const { return std::ranges::all_of(Parts, &TPartState::Done); }
};

std::vector<TPartState> SplitIntoParts(std::int64_t contentLength, int partCount, const std::wstring& url);

std::wstring StateFileNameOf(std::wstring_view targetFileName);

// Nothing when the file is missing or does not describe a download. The parts always cover the whole file: one whose
// section is missing or makes no sense has no data yet.
std::optional<TResumeState> LoadResumeState(const std::wstring& fileName);
// When the write fails the file is deleted.
void SaveResumeState(const std::wstring& fileName, const TResumeState& state);

// The expected MD5 of the download that a state file belongs to; empty when there is none.
std::wstring ReadDownloadConfigMD5(const std::wstring& fileName);

} // namespace vexo
