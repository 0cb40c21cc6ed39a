/*
 * Checks MD5, Base64 and the text scrambler against fixed results. MD5 is fed as text, in
 * portions, from files and from streams, and has to give the same digest whichever way the bytes
 * arrive. Pattern supplies the longer inputs, so their expected digests hold only as long as it
 * stays as it is.
 */
#include "base/base64.h"
#include "base/files.h"
#include "engine/digest/md5.h"
#include "engine/digest/scrambler.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

constexpr std::wstring_view kDigestOfNothing = L"d41d8cd98f00b204e9800998ecf8427e";

// Counts 0 to 250 and starts again, so byte 251 is 0. As 251 is odd, the pattern does not line up
// with MD5's 64-byte blocks, and a skipped or swapped block changes the digest.
TBytes Pattern(std::size_t size) {
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

// Digests that are not in RFC 1321 come from Python's hashlib.
TEST(MD5, GivesTheKnownDigestsOfTexts) {
    EXPECT_EQ(MD5Utf8StringHex(L""), kDigestOfNothing);
    EXPECT_EQ(MD5Utf8StringHex(L"abc"), L"900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5AnsiStringHex(L"message digest"), L"f96b697d7cb7938d525a2f31aaf161d0");
    // With the 0x80 byte and the 8-byte length, 55 characters fill one block exactly (55 + 1 + 8 =
    // 64), while 56 need a second one.
    EXPECT_EQ(MD5Utf8StringHex(std::wstring(55, L'a')), L"ef1772b6dff9a122358552954ad0df65");
    EXPECT_EQ(MD5Utf8StringHex(std::wstring(56, L'a')), L"3b0c8ac703f828b04c6c197006d17218");
    // The same letter is the two bytes C3 A9 in UTF-8 but a single byte in the ANSI code page,
    // hence two digests.
    EXPECT_EQ(MD5Utf8StringHex(L"\u00E9"), L"66ddcd97cfdeabb2f6fb8a999b4bc76f");
    EXPECT_EQ(MD5AnsiStringHex(L"\u00E9"), L"3406877694691ddd1dfb0aca54681407");
}

TEST(MD5, DoesNotCareHowTheBytesArePortioned) {
    const TBytes bytes = Pattern(300);
    // Portions of 1 to 139 bytes fall short of, meet and exceed one block and two blocks. With 139
    // the 300 bytes arrive as 139, 139 and 22.
    for (std::size_t portion = 1; portion < 140; ++portion) {
        TMD5Context context = MD5Init();
        for (std::size_t done = 0; done < bytes.size(); done += portion)
            MD5Update(context, TByteView(bytes).subspan(done, std::min(portion, bytes.size() - done)));
        EXPECT_EQ(MD5DigestToHex(MD5Final(context)), L"454bca06c0dee7d23ec904be6db6dcf4") << portion;
    }
}

TEST(MD5, ReadsFilesAndStreamsOfAnyLength) {
    const std::wstring file = MakeScratchFolder() + L"file";
    // The file does not exist yet: Report answers with an empty string, Ignore with the digest of
    // no bytes.
    EXPECT_EQ(MD5FileHex(file, TReadErrors::Report), L"");
    EXPECT_EQ(MD5FileHex(file, TReadErrors::Ignore), kDigestOfNothing);

    // Beside the empty file, one size is exactly two portions of 640 KiB and the other is eight
    // such portions and one byte.
    const std::pair<std::size_t, std::wstring_view> cases[]{
        {0, kDigestOfNothing},
        {2 * 640 * 1024, L"7c30a739e4213aa54d9cae6456f947c7"},
        {5 * 1024 * 1024 + 1, L"37c75c1e5530e12aa82d4eef7a61feb9"},
    };
    for (const auto& [size, digest] : cases) {
        TMemoryStream stream(Pattern(size));
        SaveFile(file, stream.Bytes());
        EXPECT_EQ(MD5FileHex(file, TReadErrors::Report), digest);
        // The digest covers the stream from its start, whatever the position, and the position is
        // put back afterwards, even when 7 lies past the end of the empty stream.
        stream.SetPosition(7);
        EXPECT_EQ(GetStreamMD5(stream), digest);
        EXPECT_EQ(stream.Position(), 7);
    }
}

TEST(Base64, FollowsRfc4648AndSkipsStrayCharacters) {
    for (const auto& [plain, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeBase64(AsBytes(plain)), text);
        EXPECT_EQ(AsChars(DecodeBase64(text)), plain);
    }
    // Line ends, the space and the byte FF are skipped, which leaves "+/+/", the values 62, 63,
    // 62, 63, and so the bytes FB FF BF.
    EXPECT_EQ(DecodeBase64("+/\r\n +\xFF/"), (TBytes{0xFB, 0xFF, 0xBF}));
}

// Lists on the mirrors outlive a release, so the scrambled form must never change.
TEST(Scrambler, KeepsItsForm) {
    // The letter outside ASCII also pins down how the text is turned into bytes before it is
    // scrambled.
    constexpr std::wstring_view kPlain = L"{\"hosts\":[\"backup.example\",\"\u044F\"]}";
    constexpr std::wstring_view kScrambled = L"IOB/4U6AGoIWjFP4J4BjwC/kVvx/gCuucqwR1rgvDooM";
    EXPECT_EQ(EncodeScrambledText(kPlain), kScrambled);
    EXPECT_EQ(DecodeScrambledText(kScrambled), kPlain);
    EXPECT_EQ(EncodeScrambledText(L""), L"");
}

} // namespace
} // namespace vexo
