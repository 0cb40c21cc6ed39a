#include "base/date_time.h"
#include "base/file_stream.h"
#include "base/files.h"
#include "base/os_error.h"
#include "base/thread.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

namespace vexo {
namespace {

TEST(Stream, MemoryAndFilesBehaveAlike) {
    TMemoryStream memory;
    TFileStream file(MakeScratchFolder() + L"file", TFileMode::CreateNew);
    for (TStream* stream : std::initializer_list<TStream*>{&memory, &file}) {
        stream->SetPosition(2);
        stream->Write(TBytes{7, 8, 9});
        stream->SetSize(4);
        EXPECT_EQ(stream->Position(), 4);
        stream->SetPosition(0);
        EXPECT_THROW(stream->ReadBytes(INT64_MAX), EStreamError);
        EXPECT_THROW(stream->ReadBytes(-1), EStreamError);
        EXPECT_EQ(stream->ReadToEnd(), (TBytes{0, 0, 7, 8}));
    }
}

TEST(Files, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const std::wstring folder = MakeScratchFolder() + L"one\\two\\";
    ASSERT_TRUE(ForceDirectories(folder));
    SaveFile(folder + L"file", TBytes{1});
    {
        const TFileStream inUse(folder + L"file", TFileMode::Read);
        EXPECT_THROW(SaveFile(folder + L"file", TBytes{2}), EOSError);
    }
    EXPECT_EQ(LoadFile(folder + L"file"), TBytes{1});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_FALSE(ForceDirectories(folder + L"file\\below"));
}

TEST(Files, ASaveWaitsForAScannerToLetGoOfTheFile) {
    const std::wstring folder = MakeScratchFolder();
    SaveFile(folder + L"Main.ini", TBytes{1});
    // It lets others read the file but not delete it, and so keeps it from being replaced.
    std::optional<TFileStream> scanner(std::in_place, folder + L"Main.ini", TFileMode::Read, FILE_SHARE_READ);
    const TThread letGo([&](const TThread& self) {
        // Once the draft lies beside the file, the save is about to replace it.
        while (std::distance(std::filesystem::directory_iterator(folder), {}) < 2 && !self.Terminated())
            self.Sleep(std::chrono::milliseconds(1));
        self.Sleep(std::chrono::milliseconds(100));
        scanner.reset();
    });
    SaveFile(folder + L"Main.ini", TBytes{2});
    EXPECT_EQ(LoadFile(folder + L"Main.ini"), TBytes{2});
}

TEST(DateTime, CountsDaysAsSpreadsheetsDo) {
    EXPECT_EQ(EncodeDateTime({1970, 1, 1, 18}), 25569.75);
    EXPECT_EQ(EncodeDateTime({2023, 2, 29}), std::nullopt);
    EXPECT_EQ(FormatDateTime(L"yyyy-mm-dd hh:nn:ss zzz", 45351 + 3723.004 / 86400), L"2024-02-29 01:02:03 004");
    EXPECT_EQ(DecodeDateTime(NAN), TCalendarTime{});
}

} // namespace
} // namespace vexo
