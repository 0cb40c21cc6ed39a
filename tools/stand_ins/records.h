#pragma once

// The stand-ins and whoever tests with them meet in one folder, through plain files.

#include "base/win32.h"

#include "base/bytes.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/handle.h"

#include <tlhelp32.h>

#include <string>

namespace vexo {

inline constexpr const wchar_t* kMeetingFolder = L"C:\\StandIns\\";

inline std::wstring MeetingFile(const std::wstring& name) {
    return kMeetingFolder + name;
}

// Adds a line of UTF-8 to a file. A reader never sees half a line.
inline void AddLine(const std::wstring& name, const std::wstring& line) {
    const std::wstring path = MeetingFile(name);
    TBytes lines = FileExists(path) ? LoadFile(path) : TBytes();
    const std::string bytes = ToUtf8(line) + '\n';
    lines.insert(lines.end(), bytes.begin(), bytes.end());
    ForceDirectories(kMeetingFolder);
    SaveFile(path, lines);
}

// The file name of the program that started this process; "?" once it has ended.
inline std::wstring StarterName() {
    const TKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    const auto find = [&](auto test) {
        PROCESSENTRY32W entry{.dwSize = sizeof entry};
        for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
            if (test(entry))
                return entry;
        }
        return PROCESSENTRY32W{};
    };
    const DWORD parent =
        find([](const auto& entry) { return entry.th32ProcessID == GetCurrentProcessId(); }).th32ParentProcessID;
    const std::wstring name = find([&](const auto& entry) { return entry.th32ProcessID == parent; }).szExeFile;
    return name.empty() ? L"?" : name;
}

// Adds this process's exact command line to the program's log, and the name of its starter to the program's
// ".starters" file.
inline void RecordStart(const std::wstring& program) {
    AddLine(program + L".starters", StarterName());
    AddLine(program + L".log", GetCommandLineW());
}

} // namespace vexo
