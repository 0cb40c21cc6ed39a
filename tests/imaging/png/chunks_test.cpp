/*
 * Builds small PNG files chunk by chunk, loads them into TPngImage and looks at what is refused,
 * what is read around and what a save writes back. The helpers of png_aids assemble the bytes, and
 * the checks then go to the colours, the chunk list or the saved file. The PNG debug level is
 * shared by the whole process, so the test that raises it has to put it back for the quiet reading
 * to hold in later tests.
 */
#include "png_aids.h"

#include "base/scope.h"
#include "imaging/png/codec/crc64.h"

#include <gtest/gtest.h>

namespace vexo::png_aids {
namespace {

const TChunkSample kTwoByTwo = HeaderChunk(2, 2, 8, 0);
// Each row opens with its filter byte, here 0, so the gray values are 1, 2 and 3, 4. They read
// back as 0x010101 to 0x040404.
const TChunkSample kGrayRows = RowsChunk({0, 1, 2, 0, 3, 4});

TBytes Text(std::string_view keyword, std::string_view rest) {
    return ToBytes(AsBytes(std::string(keyword) + '\0' + std::string(rest)));
}

bool Holds(const TBytes& file, const TBytes& part) {
    return AsChars(file).find(AsChars(part)) != std::string_view::npos;
}

TEST(PngChunks, RefusesBadHeaders) {
    EXPECT_THROW(Loaded({1, 2, 3}), EPNGInvalidFileHeader);
    EXPECT_THROW(Loaded(PngFile({kGrayRows})), EPNGIHDRNotFirst);
    // An IHDR holds 13 bytes, so this one is a byte short.
    EXPECT_THROW(Loaded(PngFile({{"IHDR", TBytes(12)}})), EPngInvalidIHDR);
    EXPECT_THROW(Loaded(PngFile({HeaderChunk(65536, 1, 8, 0)})), EPNGSizeExceeds);
    EXPECT_THROW(Loaded(PngFile({HeaderChunk(1, -1, 8, 0)})), EPNGSizeExceeds);
    // 65535 passes the limit that 65536 breaks, but at 8 bytes a pixel this picture would need
    // about 34 GB, so it is the memory check that refuses it.
    EXPECT_THROW(Loaded(PngFile({HeaderChunk(65535, 65535, 16, 6), kGrayRows})), EPNGOutMemory);
    EXPECT_THROW(Loaded(PngFile({HeaderChunk(1, 1, 4, 6)})), EPngInvalidIHDR);
    EXPECT_THROW(Loaded(PngFile({HeaderChunk(1, 1, 8, 5)})), EPngInvalidIHDR);
    EXPECT_THROW(Loaded(PngFile({HeaderChunk(1, 1, 8, 0, 1)})), EPNGUnknownCompression);
    EXPECT_THROW(Loaded(PngFile({HeaderChunk(1, 1, 8, 0, 0, 2)})), EPNGUnknownInterlace);
    try {
        // A capital first letter marks a chunk as critical, so a reader that doesn't know it may
        // not skip it.
        Loaded(PngFile({kTwoByTwo, {"ABCD", {}}}));
        ADD_FAILURE();
    } catch (const EPNGUnknownCriticalChunk& error) {
        EXPECT_TRUE(error.Message().starts_with(L"2.671 This ") && error.Message().ends_with(L":ABCD"));
    }
}

TEST(PngChunks, AnUndrawnPictureIsSavedByteForByte) {
    // The second byte packs the four 2-bit palette indices 0, 1, 2 and 3. The compressed data is
    // cut after 3 bytes into two IDAT chunks, and the save must keep that cut.
    const TBytes data = Deflated({0, 0b00011011});
    const TBytes file = PngFile({HeaderChunk(4, 1, 2, 3),
                                 {"pHYs", {0, 0, 1, 2, 0, 0, 3, 4, 1}},
                                 {"PLTE", TBytes(12, 9)},
                                 {"prVt", {1, 2, 3}},
                                 {"IDAT", TBytes(data.begin(), data.begin() + 3)},
                                 {"IDAT", TBytes(data.begin() + 3, data.end())},
                                 {"tIME", {7, 234, 12, 26, 13, 14, 15}},
                                 {"tEXt", Text("Title", "Logo")}});
    TBytes followed = file;
    // One byte after IEND must stay unread, so that a PNG can be followed by other data in the
    // same stream.
    followed.push_back(42);
    TMemoryStream stream(followed);
    TPngImage picture;
    picture.LoadFromStream(stream);
    EXPECT_EQ(stream.Remaining(), 1);
    EXPECT_EQ(Saved(picture), file);
    // The year is stored high byte first: 7 * 256 + 234 = 2026.
    EXPECT_EQ(picture.Chunks().FindChunk<TChunktIME>()->Year, 2026);
}

TEST(PngChunks, DamageIsQuietUnlessDebugging) {
    // A damaged chunk counts for nothing. Reading goes on past an ancillary one, and ends at a critical one.
    TBytes badText = PngFile({kTwoByTwo, {"tEXt", Text("a", "b")}, kGrayRows});
    TBytes badPalette = PngFile({HeaderChunk(2, 2, 8, 3), {"PLTE", TBytes(15, 9)}, kGrayRows});
    // The signature takes 8 bytes, the IHDR chunk 25, and the next chunk's length and name 8 more,
    // so index 41 is the first data byte of the second chunk. Changing it makes that chunk's CRC
    // wrong.
    badText[41] ^= 1;
    badPalette[41] ^= 1;
    EXPECT_EQ(Loaded(badText)->Chunks().FindChunk<TChunktEXt>(), nullptr);
    EXPECT_EQ(ColorsOf(*Loaded(badText)), (TColors{0x010101, 0x020202, 0x030303, 0x040404}));
    EXPECT_EQ(Loaded(badPalette)->Chunks().FindChunk<TChunkPLTE>(), nullptr);
    EXPECT_TRUE(Loaded(badPalette)->Pixels().Empty());

    TBytes badCrc = PngFile({kTwoByTwo, kGrayRows});
    // IEND takes the last 12 bytes, so the 13th from the end is the last CRC byte of the IDAT
    // chunk.
    badCrc[badCrc.size() - 13] ^= 1;
    const TBytes badStream = PngFile({kTwoByTwo, {"IDAT", {1, 2, 3, 4}}});
    EXPECT_EQ(ColorsOf(*Loaded(badCrc)), TColors(4));
    EXPECT_EQ(ColorsOf(*Loaded(badStream)), TColors(4));
    // The data ends after the first row, and the missing second row reads as zero.
    EXPECT_EQ(ColorsOf(*Loaded(PngFile({kTwoByTwo, RowsChunk({0, 1, 2})}))), (TColors{0x010101, 0x020202, 0, 0}));

    SetPngDebugLevel(2);
    // Restores the level on leaving the test, also when something below throws.
    const TScopeExit quiet([] { SetPngDebugLevel(0); });
    EXPECT_THROW(Loaded(badText), EPngInvalidCRC);
    EXPECT_THROW(Loaded(badCrc)->Pixels(), EPngInvalidCRC);
    EXPECT_THROW(Loaded(badStream)->Pixels(), EPNGZLIBError);
}

TEST(PngChunks, SurvivesEveryCutAndEveryOverlongChunk) {
    // The tRNS and gAMA chunks are shorter than their formats ask, and the zTXt keyword has no
    // zero byte to end it.
    const TBytes file = PngFile({kTwoByTwo, {"tRNS", {0}}, {"gAMA", {1}}, {"zTXt", {'k', 'e', 'y', 's'}}, kGrayRows});
    for (std::size_t at = kPngSignature.size(); at < file.size(); ++at) {
        TBytes swollen = file;
        // Where the byte belongs to a length field, the chunk claims far more data than the file
        // has.
        swollen[at] = 0xFF;
        for (const TBytes& variant : {TBytes(file.begin(), file.begin() + at), swollen}) {
            try {
                const TPngImagePtr picture = Loaded(variant);
                // Drawing and saving use the pixels and chunks that a damaged file left behind, so
                // a load that merely succeeds isn't enough.
                PictureOf(2, 2)->Canvas().Draw(0, 0, *picture);
                Saved(*picture);
            } catch (const Exception& error) {
                // Refusing a variant is fine as long as the library's own error says so. Another
                // exception type would escape the handler and fail the test.
                EXPECT_TRUE(error.Message().starts_with(kPngVersion));
            }
        }
    }
}

TEST(PngChunks, CompressedTextHasALimit) {
    const auto textOf = [](const TBytes& text) {
        // After the keyword and its zero byte comes the compression method, 0 for deflate, and
        // then the compressed text.
        const TBytes data = Text("Comment", std::string(1, '\0') + std::string(AsChars(Deflated(text))));
        // The text goes through a save and a second load, so both directions are covered.
        const TBytes file = Saved(*Loaded(PngFile({kTwoByTwo, {"zTXt", data}, kGrayRows})));
        return Loaded(file)->Chunks().FindChunk<TChunktEXt>()->Text;
    };
    EXPECT_EQ(textOf(TBytes(10'000, 'x')), std::string(10'000, 'x'));
    // Past the limit, which lies between the two lengths tried here, the text is replaced by a
    // single space.
    EXPECT_EQ(textOf(TBytes(4'000'000, 'x')), " ");
}

TEST(PngChunks, DrawingSettingsTravelInATextChunk) {
    const auto picture =
        Loaded(PngFile({kTwoByTwo, {"tEXt", Text("rdpng", "smoothfilter=7\nGrayMode=5\nZ=1")}, kGrayRows}));
    // The keyword and the setting names match in any case. A filter of 7 is out of range and falls
    // back to the default, while any such nonzero GrayMode as 5 counts as true.
    EXPECT_EQ(picture->SmoothFilter(), TPngSmoothFilter::psfDefault);
    EXPECT_TRUE(picture->GrayMode());

    picture->SetGrayMode(false);
    picture->SetAlphaBlendValue(128);
    // The saved text starts with AlphaBlendValue directly after the keyword, so the settings that
    // are back at their defaults no longer stand before it. The unknown line Z=1 is carried along.
    EXPECT_TRUE(Holds(Saved(*picture), Text("RDPNG", "AlphaBlendValue=128\r\nZ=1\r\n")));
    EXPECT_EQ(Loaded(Saved(*picture))->AlphaBlendValue(), 128);
}

TEST(PngChunks, TheSettingsTakeNoOtherTextsPlace) {
    const auto picture = Loaded(PngFile({kTwoByTwo, {"tEXt", Text("Software", "Paint")}, kGrayRows}));
    picture->SetAlphaBlendValue(128);
    // An empty text under the settings' own keyword must not wipe out the value set just before.
    picture->SetTextChunk(L"RDPNG", L"", true);
    const TBytes saved = Saved(*picture);
    EXPECT_TRUE(Holds(saved, Text("Software", "Paint")));
    EXPECT_TRUE(Holds(saved, Text("RDPNG", "AlphaBlendValue=128\r\n")));
}

TEST(PngChunks, AddedChunksFindTheirPlace) {
    TPngImage picture;
    // Without a header there is nothing to place a chunk around.
    EXPECT_THROW(picture.Chunks().AddChunk<TChunktIME>(), EPngError);
    picture.InitBlank(TPngColorType::Palette, 8, 1, 1);
    picture.SetTextChunk(L"Title", L"Logo");
    picture.Chunks().AddChunk<TChunktRNS>();
    auto& gamma = picture.Chunks().AddChunk<TChunkgAMA>();
    EXPECT_THROW(picture.Chunks().AddChunk<TChunkgAMA>(), EPngError);
    EXPECT_THROW(picture.Chunks().AddChunk<TChunkIDAT>(), EPngError);
    EXPECT_THROW(gamma.Assign(TChunktIME()), EPngError);

    std::string names;
    // The chunks were added as tEXt, tRNS, gAMA, yet gAMA has to come before PLTE and tRNS between
    // PLTE and IDAT. The refused additions above must have left nothing in the list.
    for (const auto& chunk : picture.Chunks())
        names += chunk->Name() + " ";
    EXPECT_EQ(names, "IHDR gAMA PLTE tRNS IDAT tEXt IEND ");
}

TEST(PngChunks, Crc64GivesThePublishedCheckValue) {
    // The caller supplies the all-ones start and inverts the result.
    EXPECT_EQ(~UpdateCRC64(AsBytes("123456789"), ~0ULL), 0x995DC9BBDF1939FAULL);
}

} // namespace
} // namespace vexo::png_aids
