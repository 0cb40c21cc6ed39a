#pragma once

// The stand-ins and whoever tests with them meet in one folder, through plain files.

#include "base/win32.h"

#include "base/bytes.h"
#include "base/encoding.h"
#include "base/files.h"

#include <string>

namespace vexo {

inline constexpr const wchar_t* kMeetingFolder = L"C:\\StandIns\\";

inline std::wstring MeetingFile(const std::wstring& name) {
    return kMeetingFolder + name;
}

// Adds this process's exact command line to a file, as a line of UTF-8. A reader never sees half a line.
inline void RecordStart(const std::wstring& name) {
    const std::wstring path = MeetingFile(name);
    TBytes lines = FileExists(path) ? LoadFile(path) : TBytes();
    const std::string line = ToUtf8(GetCommandLineW()) + '\n';
    lines.insert(lines.end(), line.begin(), line.end());
    ForceDirectories(kMeetingFolder);
    SaveFile(path, lines);
}

} // namespace vexo
