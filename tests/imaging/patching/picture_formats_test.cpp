#include "../png/png_aids.h"
#include "support/base_aids.h"

#include "imaging/descriptor/rdg_image.h"
#include "imaging/patching/picture_formats.h"
#include "imaging/startup.h"
#include "ui/filer.h"
#include "ui/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vexo::png_aids {
namespace {

void Read(TPicture& picture, std::wstring_view name, const TValue& value) {
    TFiler filer = TFiler::ForReading(name, value);
    picture.DefineProperties(filer);
}

std::vector<TPathValue> Written(TPicture& picture, const TPicture* ancestor = nullptr) {
    TFiler filer = TFiler::ForWriting(nullptr, ancestor);
    picture.DefineProperties(filer);
    return filer.Written();
}

TValue Stored(std::string_view className, const TBytes& data) {
    TBytes bytes{static_cast<std::uint8_t>(className.size())};
    bytes.insert(bytes.end(), className.begin(), className.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return TValue::Binary(bytes);
}

class PictureFormats : public testing::Test {
protected:
    TImagingStartup Imaging;
    TBytes Png = PngFile({HeaderChunk(1, 1, 8, 2), RowsChunk({0, 1, 2, 3})});
    TPicture Picture;
};

TEST_F(PictureFormats, APngIsKnownByItsClassNameOrItsSignature) {
    for (const char* name : {"TPngImage", "tpnggraphic", "TRdLitePng", "TNobodyKnows", "TGIFImage"}) {
        Picture.Clear();
        Read(Picture, L"Data", Stored(name, Png));
        const auto* png = dynamic_cast<TPngImage*>(Picture.Graphic());
        ASSERT_NE(png, nullptr) << name;
        EXPECT_EQ(png->GetPixel(0, 0), 0x030201U);
    }
    Read(Picture, L"Data", Stored("TNobodyKnows", {1, 2, 3}));
    EXPECT_EQ(Picture.Graphic(), nullptr);
}

TEST_F(PictureFormats, DataAreWrittenUnlessTheAncestorHasThem) {
    EXPECT_TRUE(Written(Picture).empty());
    Read(Picture, L"Data", Stored("TPNGGraphic", Png));
    const auto written = Written(Picture);
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0].Path, L"Data");
    EXPECT_EQ(written[0].Value, Stored("TPngImage", Png));

    TPicture ancestor;
    EXPECT_EQ(Written(Picture, &ancestor).size(), 1U);
    ancestor.Assign(&Picture);
    EXPECT_TRUE(Written(Picture, &ancestor).empty());
}

TEST_F(PictureFormats, TextMakesADescriptor) {
    Read(Picture, L"text", TValue::List({}));
    const TGraphic* descriptor = Picture.Graphic();
    EXPECT_NE(dynamic_cast<const TRdgImage*>(descriptor), nullptr);

    Picture.Clear();
    try {
        Read(Picture, L"Text", TValue::Integer(1));
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().starts_with(L"rdg:")) << error.what();
    }
    EXPECT_EQ(Picture.Graphic(), nullptr);
}

TEST_F(PictureFormats, AFileGoesByItsExtensionAndAResourceByItsContent) {
    const std::wstring file = MakeScratchFolder() + L"pic.PNG";
    Loaded(Png)->SaveToFile(file);
    Picture.LoadFromFile(file);
    try {
        Picture.LoadFromFile(L"pic.xyz");
        ADD_FAILURE();
    } catch (const EInvalidGraphic& error) {
        EXPECT_EQ(error.Message(), L"Unknown picture file extension (.xyz)");
    }
    EXPECT_EQ(Picture.Width(), 1);

    Picture.LoadFromResource(L"logo");
    EXPECT_EQ(&Picture.Graphic()->GraphicClass(), &TPngImage::kGraphicClass);
}

TEST_F(PictureFormats, AnIconWithoutAlphaTakesItFromItsMask) {
    // The upper half of 32 x 48 is masked out, and the rest is black.
    TBytes mask(4 * 48, 0);
    std::fill_n(mask.begin(), 4 * 24, 0xFF);
    const TBytes colors(4 * 32 * 48, 0);
    const TIconHandle handle(CreateIcon(nullptr, 32, 48, 1, 32, mask.data(), colors.data()));
    TAlphaIcon icon;
    icon.SetHandle(handle.Get());

    TBitmap bitmap;
    bitmap.Assign(&icon);
    ASSERT_EQ(bitmap.Size(), TSize(32, 48));
    ASSERT_TRUE(bitmap.SupportsPartialTransparency());
    for (int y = 0; y < 48; ++y)
        EXPECT_EQ(std::ranges::count(bitmap.ScanLine(y), 255), y < 24 ? 0 : 32) << y;
}

TEST(PictureFormatList, IsAsItWasAfterwards) {
    {
        TPicture::RegisterFileFormat(L"png", L"Another", TBitmap::kGraphicClass);
        TPicture::RegisterFileFormat(L"", L"Nameless", TBitmap::kGraphicClass);
        const TImagingStartup imaging;
        EXPECT_EQ(std::ranges::count(TPicture::FileFormats(), L"png", &TFileFormat::Extension), 1);
        EXPECT_EQ(FindFormatByExtension(L""), nullptr);
        EXPECT_EQ(FindFormatByExtension(L"rdg"), &TRdgImage::kGraphicClass);
        EXPECT_EQ(FindFormatByExtension(L"ico"), &TAlphaIcon::kGraphicClass);
    }
    EXPECT_EQ(FindFormatByExtension(L"png"), nullptr);
    EXPECT_EQ(FindFormatByExtension(L"rdg"), nullptr);
    EXPECT_EQ(FindFormatByExtension(L"ico"), &TIcon::kGraphicClass);
}

} // namespace
} // namespace vexo::png_aids
