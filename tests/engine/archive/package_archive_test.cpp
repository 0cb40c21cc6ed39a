/*
 * Extracts files from two prepared archives and checks their contents, the order of the events and
 * the text of each failure. The fixture sets the password and the decryption hook, Open hands an
 * archive over as bytes in memory, and Extract reads one entry out of it. Password, hook and CRC
 * flags can change while an archive is open, which the misuse test relies on. The last test
 * overwrites single numbers in an archive's trailer or directory and expects a named failure for
 * all but one of them.
 */
#include "base/file_stream.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/archive/package_archive.h"
#include "engine/archive/zip_decompression.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vexo {
namespace {

constexpr std::wstring_view kPassword = L"nine char";
constexpr std::string_view kCorrupted = "The archive appears to be corrupted";
constexpr std::string_view kBadDirectory = "Error reading registry";

// Gives "0,1,4,9,16," and so on, 40,374 characters in all. The files in both archives hold this
// text or its first bytes, so a change here breaks the comparisons. The largest square, 4999 *
// 4999 = 24,990,001, still fits in an int.
std::string Numbers() {
    std::string text;
    for (int number = 0; number < 5000; ++number)
        text += std::to_string(number * number) + ',';
    return text;
}

constexpr auto FailureOf = ThrownText<EArchiveError>;

class PackageArchive : public testing::Test {
protected:
    PackageArchive() {
        UseTls();
        Archive.Password = kPassword;
        // Without this hook an encrypted entry fails with "No decryption algorithm found".
        Archive.OnDecryptStream = TZipDeCompression::DecryptStream;
    }

    // The archive takes ownership of the stream. The given name comes back as a progress text in
    // TellsWhatItIsDoing.
    void Open(const TBytes& bytes) { Archive.OpenArchive(std::make_unique<TMemoryStream>(bytes), L"name"); }

    std::string Extract(std::wstring_view name) {
        TMemoryStream output;
        Archive.ExtractStream(output, name);
        return std::string(AsChars(output.Bytes()));
    }

    // Must stay above Sample, because members are initialised in the order of their declaration
    // and Sample loads this path.
    const std::wstring SamplePath = BuildPath(L"tests/engine/sample.zlb");
    const TBytes Sample = LoadFile(SamplePath);
    // Holds the same files, but its directory is not compressed, so BelievesNoNumber can patch
    // directory entries in place.
    const TBytes PlainDirectory = LoadFile(BuildPath(L"tests/engine/plain_directory.zlb"));
    TZLBArc2 Archive;
};

TEST_F(PackageArchive, ExtractsEveryModeFromBehindOtherBytes) {
    Archive.VerifyFileCRC = true;
    for (TBytes bytes : {Sample, PlainDirectory}) {
        // With 1000 foreign bytes in front, offsets counted from the start of the stream would be
        // wrong; the archive has to be located from its end.
        bytes.insert(bytes.begin(), 1000, 0x55);
        Open(bytes);
        ASSERT_EQ(Archive.GetFileCount(), 7U);
        EXPECT_EQ(Archive.GetFileEntry(2).FileName, L"2.txt");
        for (const auto* name : {L"modes\\0.txt", L"MODES\\1.TXT", L"modes\\2.txt", L"modes\\3.txt"})
            EXPECT_TRUE(Extract(name) == Numbers()) << name;
        // The name is also the length: 5.bin holds "0,1,4", and 0.bin is empty.
        for (const std::size_t size : {0, 5, 32})
            EXPECT_EQ(Extract(std::to_wstring(size) + L".bin"), Numbers().substr(0, size));
    }
}

TEST_F(PackageArchive, ExtractsFromAFileInOneCall) {
    TMemoryStream stream;
    TZipDeCompression::ExtractToStream(SamplePath + L".missing", L"modes\\2.txt", stream, kPassword);
    // A missing archive is passed over without an exception and leaves the stream empty.
    EXPECT_EQ(stream.Size(), 0);
    TZipDeCompression::ExtractToStream(SamplePath, L"modes\\2.txt", stream, kPassword);
    EXPECT_TRUE(AsChars(stream.ReadToEnd()) == Numbers());
}

TEST_F(PackageArchive, TellsWhatItIsDoing) {
    TTexts events;
    Archive.OnArchiveOpened = [&](TZLBArc2&) { events.emplace_back(L"opened"); };
    Archive.OnStreamExtracted = [&](const std::wstring& name) { events.push_back(name); };
    // Keeps only 0 and 100 percent, so the expected list does not depend on how many steps lie
    // between.
    Archive.OnProgress = [&](const std::wstring& text, int percentage) {
        if (percentage % 100 == 0)
            events.push_back(text);
    };
    Open(Sample);
    Extract(L"5.BIN");
    // The file was asked for as 5.BIN, but the events carry the spelling stored in the archive.
    EXPECT_EQ(events, (TTexts{L"Verifying archive integrity", L"Extracting registry", L"opened", L"name",
                              L"Extracting 5.bin", L"name", L"5.bin"}));
}

TEST_F(PackageArchive, NamesEachMisuse) {
    EXPECT_EQ(FailureOf([&] { Archive.OpenArchive(L"C:\\missing.zlb"); }), "Archive file not found");
    // Share mode 0 shuts out other openers for as long as this object lives, which is to the end
    // of the test.
    const TFileStream locked(L"C:\\locked.zlb", TFileMode::Create, 0);
    EXPECT_EQ(FailureOf([&] { Archive.OpenArchive(L"C:\\locked.zlb"); }), "Unable to open archive C:\\locked.zlb");

    ASSERT_TRUE(Archive.OpenArchive(SamplePath));
    // The seven entries have the indexes 0 to 6.
    EXPECT_EQ(FailureOf([&] { Archive.GetFileEntry(7); }), "Index out of bounds");
    // The entry is stored as modes\0.txt, and the bare file name does not match it.
    EXPECT_EQ(FailureOf([&] { Extract(L"0.txt"); }), "0.txt not found in archive");
    Archive.Password = L"wrong one";
    EXPECT_EQ(FailureOf([&] { Extract(L"modes\\2.txt"); }), kCorrupted);
    Archive.VerifyFileCRC = true;
    EXPECT_EQ(FailureOf([&] { Extract(L"32.bin"); }), "32.bin failed CRC check");
    Archive.OnDecryptStream = nullptr;
    EXPECT_EQ(FailureOf([&] { Extract(L"5.bin"); }), "No decryption algorithm found");
    // A password of spaces counts as none. The hook is still null here, so this also shows that
    // the password is checked before the hook.
    Archive.Password = L"  ";
    EXPECT_EQ(FailureOf([&] { Extract(L"5.bin"); }), "No password given for encrypted file");

    // An empty name closes the open archive and returns false instead of throwing.
    EXPECT_FALSE(Archive.OpenArchive(L""));
    EXPECT_EQ(FailureOf([&] { Archive.GetFileCount(); }), "No archive is currently open");
}

TEST_F(PackageArchive, RefusesADamagedOrShortFile) {
    TBytes flipped = Sample;
    flipped[100] ^= 1;
    EXPECT_EQ(FailureOf([&] { Open(flipped); }), kCorrupted);
    // One byte less than the 36-byte trailer.
    EXPECT_EQ(FailureOf([&] { Open(TBytes(35)); }), kCorrupted);
    EXPECT_EQ(FailureOf([&] { Extract(L"5.bin"); }), "No archive is currently open");
}

TEST_F(PackageArchive, BelievesNoNumber) {
    constexpr std::size_t kTrailer = 36;
    // Distance from the end of the file to the start of an entry of 550 bytes; subtracting from it
    // moves forward into the entry. For entry 1 it is 36 + 6 * 550 = 3336, so entry(1) - 512 is
    // the size field, 2824 bytes before the end.
    const auto entry = [](std::size_t index) { return kTrailer + (7 - index) * 550; };
    const struct {
        std::size_t FromEnd;
        std::size_t Width;
        std::int64_t Value;
        std::string_view Failure;
    } cases[]{
        {kTrailer - 16, 4, 1, "The archive was created with a different version of the archiver (v1)"},
        {kTrailer, 8, INT64_MAX, kCorrupted}, // the data's size
        {kTrailer, 8, -1, kCorrupted},
        {kTrailer - 20, 4, INT32_MAX, kCorrupted}, // the directory's size
        {kTrailer - 20, 4, -1, kCorrupted},
        {kTrailer - 12, 4, 8, kBadDirectory}, // the count
        {kTrailer - 12, 4, -1, kBadDirectory},
        {kTrailer - 24, 1, 1, kBadDirectory},    // compressed or not
        {entry(0) - 512, 8, 50'000, kCorrupted}, // sizes
        {entry(0) - 512, 8, INT64_MAX, kCorrupted},
        {entry(1) - 512, 8, 1'000'000, kCorrupted},
        {entry(1) - 512, 8, -1, kCorrupted},
        {entry(1) - 536, 8, INT64_MAX, kCorrupted}, // offsets
        {entry(1) - 536, 8, -1, kCorrupted},
        {entry(3) - 528, 8, INT64_MAX, kCorrupted}, // encrypted sizes
        {entry(3) - 528, 8, 23, kCorrupted},
        {entry(1) - 548, 1, 200, "no failure"}, // an unknown mode means stored
    };
    // Otherwise the checksum over the archive would reject the patched bytes before the number
    // under test is looked at.
    Archive.VerifyArchiveCRC = false;
    for (const auto& [fromEnd, width, value, failure] : cases) {
        TBytes bytes = PlainDirectory;
        // Copies the low bytes of the little-endian value, so -1 with a width of 4 becomes FF FF
        // FF FF.
        std::memcpy(&bytes[bytes.size() - fromEnd], &value, width);
        // Extracts everything as well, since a wrong size or offset may show only when its entry
        // is read.
        const auto extractAll = [&] {
            Open(bytes);
            for (std::size_t i = 0; i < Archive.GetFileCount(); ++i)
                Extract(Archive.GetFileEntry(i).FullName());
        };
        EXPECT_EQ(FailureOf(extractAll), failure) << value << " at " << fromEnd;
    }
}

} // namespace
} // namespace vexo
