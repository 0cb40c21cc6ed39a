#include "png_aids.h"

#include "imaging/blur/blur_bits.h"
#include "imaging/blur/gaussian_blur.h"
#include "imaging/gp_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexo::png_aids {
namespace {

TEST(Blur, ChoosesItsKernel) {
    EXPECT_EQ(MakeGaussianKernel(0, 0).size(), 2U);
    EXPECT_EQ(MakeGaussianKernel(0, 1).size(), 4U);
    EXPECT_EQ(MakeGaussianKernel(5, -1000), MakeGaussianKernel(5, 250));
}

TEST(Blur, SpreadsOnePixelOverAllFourBytes) {
    // The weights are exp(-2), exp(-0.5) and 1, over 2.4837; the vertical pass gives 14, 62 and 103.
    std::vector<TBgra> pixels(7 * 7);
    pixels[3 * 7 + 3] = GrayPixel(255);
    BlurBits32(pixels, 7, 7, 1);
    const std::array<std::uint8_t, 7> expected = {0, 6, 25, 41, 25, 6, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(pixels[3 * 7 + i], GrayPixel(expected[i], expected[i]));
        EXPECT_EQ(pixels[i * 7 + 3], GrayPixel(expected[i], expected[i]));
    }
}

TEST(Blur, APictureBlursOnlyTheAreaAsked) {
    const auto picture = PictureOf(4, 1, {0x11223344, 0x11223344, 0, 0xFF});
    picture->Blur(2, {-5, 0, 2, 0});
    EXPECT_EQ(ColorsOf(*picture), (TColors{0x11223344, 0x11223344, 0, 0xFF}));
    picture->BoxBlur(1, {2, 0, 9, 1});
    EXPECT_EQ(ColorsOf(*picture), (TColors{0x11223344, 0x11223344, 63, 206}));
}

TEST(Blur, WeighsColourByAlphaTileByTile) {
    TImageData data = ImageDataAlloc(300, 1, TImageFormat::Bits32);
    ImageDataFlip(data);
    std::fill_n(data.Row32(0), 300, TBgra{200, 0, 0, 0});
    data.Row32(0)[256] = {0, 0, 255, 255};
    int tiles = 0;
    EXPECT_TRUE(ImageDataGaussianBlur(data, data, 2, 1, [&] { return ++tiles < 0; }));
    EXPECT_EQ(tiles, 2);
    EXPECT_EQ(data.Row32(0)[255], (TBgra{0, 0, 255, 62}));
    EXPECT_EQ(data.Row32(0)[0], TBgra());
    EXPECT_FALSE(ImageDataGaussianBlur(data, data, 2, 1, [] { return true; }));

    EXPECT_THROW(ImageDataSubImage(data, 300, 0, 1, 1), Exception);
    EXPECT_THROW(ImageDataAlloc(1, 1, TImageFormat::None), Exception);
    EXPECT_THROW(ImageDataAlloc(65535, 65535, TImageFormat::Bits32), Exception);
}

TEST(GdiPlusBitmap, LoadsFromAStream) {
    const TGdiPlusSession session;
    EXPECT_EQ(LoadGPBitmapFromStream(TMemoryStream()), nullptr);
    EXPECT_EQ(LoadGPBitmapFromStream(TMemoryStream(TBytes(20, 7))), nullptr);
    const auto bitmap = LoadGPBitmapFromStream(TMemoryStream(Saved(*PictureOf(1, 1, {0x80112233}))));
    ASSERT_NE(bitmap, nullptr);
    Gdiplus::Color color;
    bitmap->GetPixel(0, 0, &color);
    EXPECT_EQ(color.GetValue(), 0x80332211U);
}

} // namespace
} // namespace vexo::png_aids
