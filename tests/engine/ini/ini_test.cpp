/*
 * Checks the parser for INI text and the two file classes built for the same interface: TIniFile,
 * which works on the file directly, and TSafeIniFile, which keeps changes in memory until
 * UpdateFile or its destructor saves them. The shared test drives both through TCustomIni and
 * expects equal answers. The later tests cover what differs between them: read-only files, locks,
 * encoding and failed loads or saves.
 */
#include "base/encoding.h"
#include "base/file_stream.h"
#include "base/files.h"
#include "base/os_error.h"
#include "engine/ini/ini_file.h"
#include "engine/ini/safe_ini_file.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(IniText, NormalisesWhatItParses) {
    // Lines before the first section, comments and blank lines are dropped, and a lone CR ends a
    // line too. A key ends at the first equals sign, so "a = 1 = 2" has the value "1 = 2".
    // Repeated sections and keys are kept, but a lookup finds the first.
    TIniText ini(L"early=1\n; note\r\n [ Main ] \r a = 1 = 2 \n\nfree line\nA=later\n[MAIN]\nb=2\n[Empty]");
    EXPECT_EQ(ini.Text(), L"[Main]\r\na=1 = 2\r\nfree line\r\nA=later\r\n\r\n[MAIN]\r\nb=2\r\n\r\n[Empty]\r\n\r\n");
    EXPECT_EQ(ini.ReadString(L"main", L"A"), L"1 = 2");
    EXPECT_EQ(ini.ReadSection(L"main"), (TTexts{L"a", L"A"}));
    EXPECT_FALSE(ini.ValueExists(L"MAIN", L"b"));
    // A section without lines stays in the text but does not count as existing.
    EXPECT_FALSE(ini.SectionExists(L"Empty"));

    ini.DeleteKey(L"Main", L"missing");
    EXPECT_FALSE(ini.Modified());
    // Removes only the first match, so the later A comes to light; in the same way, erasing the
    // first section below uncovers [MAIN] with b.
    ini.DeleteKey(L"Main", L"a");
    EXPECT_EQ(ini.ReadString(L"Main", L"a"), L"later");
    ini.EraseSection(L"main");
    EXPECT_EQ(ini.ReadInteger(L"main", L"b"), 2);
}

TEST(Ini, BothKindsOfFileBehaveAlike) {
    const std::wstring folder = MakeScratchFolder() + L"not\\yet\\";
    const std::wstring longValue(40'000, L'x');
    TIniFile inPlace(folder + L"one.ini");
    TSafeIniFile inMemory(folder + L"two.ini");
    // The list's type is spelled out because pointers to two different classes would not deduce to
    // one.
    for (TCustomIni* ini : std::initializer_list<TCustomIni*>{&inPlace, &inMemory}) {
        ini->WriteString(L"Gone", L"key", L"value");
        ini->WriteString(L"Main", L"flag", L"text");
        // A value that is not a number gives the default.
        EXPECT_TRUE(ini->ReadBool(L"Main", L"flag", true));
        // Sections and keys ignore case, so this overwrites the flag in [Main] instead of adding a
        // section.
        ini->WriteBool(L"MAIN", L"flag", false);
        ini->WriteInteger(L"Main", L"number", -5);
        ini->WriteString(L"Main", L"long", longValue);
        EXPECT_TRUE(ini->ReadString(L"Main", L"long") == longValue);
        EXPECT_EQ(ini->ReadSection(L"Main"), (TTexts{L"flag", L"number", L"long"}));
        ini->DeleteKey(L"Main", L"LONG");
        ini->EraseSection(L"gone");

        EXPECT_EQ(ini->ReadSections(), TTexts{L"Main"});
        EXPECT_EQ(ini->ReadSectionValues(L"main"), (TTexts{L"flag=0", L"number=-5"}));
        EXPECT_EQ(ini->ReadString(L"Main", L"missing", L"fallback"), L"fallback");
    }
}

TEST(IniFile, WritesToAReadOnlyFileInTheCurrentFolder) {
    const std::wstring folder = MakeScratchFolder();
    // A bare name has no folder to create and must land in the current folder. The change applies
    // to the whole process and lasts beyond this test.
    ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));
    SaveFile(L"bare.ini", {});
    SetFileAttributesW(L"bare.ini", FILE_ATTRIBUTE_READONLY);
    TIniFile(L"bare.ini").WriteBool(L"Main", L"flag", true);
    EXPECT_TRUE(TSafeIniFile(folder + L"bare.ini").ReadBool(L"Main", L"flag"));
    // A file stands where the folder would have to be, so the folder cannot be made.
    EXPECT_THROW(TIniFile(L"bare.ini\\below.ini").WriteBool(L"Main", L"flag", true), EOSError);
}

TEST(ForceFolder, GivesTheErrorOfTheCreation) {
    // Under Wine, drive Z is the host's root, and not even its administrator may make a folder in /sys.
    try {
        ForceFolder(L"Z:\\sys\\Vexo\\Downloader");
        ADD_FAILURE() << "The folder was made";
    } catch (const EOSError& error) {
        EXPECT_EQ(error.ErrorCode(), DWORD{ERROR_ACCESS_DENIED});
    }
}

TEST(SafeIniFile, SavesOnlyChangesAsUtf16AndKeepsTheAttributes) {
    const std::wstring file = MakeScratchFolder() + L"new\\Main.ini";
    // A missing file is no load error, and an object without changes leaves no content behind.
    EXPECT_EQ(TSafeIniFile(file).LastError(), 0U);
    EXPECT_EQ(LoadFile(file), TBytes());

    SaveFile(file, AsBytes("\xEF\xBB\xBF[A]\nk = \xD1\x8F"));
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    // The temporary object is destroyed at the end of this line, which is when it saves.
    TSafeIniFile(file).WriteBool(L"B", L"on", true);
    // The UTF-8 bytes D1 8F come back as U+044F in UTF-16 behind a byte order mark.
    EXPECT_EQ(LoadFile(file), ToUtf16(L"\uFEFF[A]\r\nk=\u044F\r\n\r\n[B]\r\non=1\r\n\r\n"));
    EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST(SafeIniFile, NeverLosesTheOldFile) {
    const std::wstring file = MakeScratchFolder() + L"Main.ini";
    const TBytes old = ToBytes(AsBytes("[A]\nk=old"));
    SaveFile(file, old);
    {
        // Held in an optional so that the lock can go before unread does. The destructor then
        // could write, but must not, because it never saw the old contents.
        std::optional<TFileStream> lock(std::in_place, file, TFileMode::Read, 0);
        TSafeIniFile unread(file);
        lock.reset();
        EXPECT_TRUE(unread.LoadFailed());
        EXPECT_EQ(unread.LastError(), DWORD{ERROR_SHARING_VIOLATION});
        unread.WriteString(L"A", L"k", L"new");
    }
    EXPECT_EQ(LoadFile(file), old);

    TSafeIniFile ini(file);
    ini.WriteString(L"A", L"k", L"new");
    {
        const TFileStream lock(file, TFileMode::Read);
        EXPECT_FALSE(ini.UpdateFile());
    }
    EXPECT_NE(ini.LastError(), 0U);
    // The change stays pending after a failed save, so the next UpdateFile can write it.
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(LoadFile(file), old);
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_FALSE(ini.Modified());
}

} // namespace
} // namespace vexo
