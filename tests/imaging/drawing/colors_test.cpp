#include "../png/png_aids.h"

#include "imaging/drawing/fills.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/startup.h"
#include "ui/graphics/bitmap.h"

#include <gtest/gtest.h>

namespace vexo::png_aids {
namespace {

using enum TGradientDirection;

class Colors : public testing::Test {
    TImagingStartup FImaging;
};

TEST_F(Colors, AnyNameIsAColorThatIsWrittenBackAndDrawsRed) {
    constexpr TColor kKey{0xFF2F7377};
    EXPECT_EQ(ColorNameKey(L"clRed"), 0xFF9D67A9);
    EXPECT_EQ(StringToColor(L"clSkinText"), kKey);
    EXPECT_EQ(ColorToString(kKey), L"clSkinText");
    EXPECT_EQ(ColorToRGB(kKey), 0xE6U);
    EXPECT_EQ(ColorByName(L"clSkinText", TColor{5}), 5U);

    MergeVclColor();
    EXPECT_EQ(ColorToString(kKey), L"clSkinText");
}

TEST_F(Colors, StandardNamesAndNumbersKeepTheirMeaning) {
    int count = 0;
    GetColorValues([&](std::wstring_view name) {
        ++count;
        EXPECT_EQ(ColorToIdent(IdentToColor(name).value()), name);
    });
    EXPECT_EQ(count, 52);
    EXPECT_EQ(ColorByName(L"CLRED", clNone), clRed);
    EXPECT_EQ(IdentToColor(L"$123"), TColor{0x123});
    EXPECT_EQ(ColorToIdent(TColor{0x123}), std::nullopt);
    EXPECT_EQ(ColorToRGB(TColor{0x80FF0000}), 0x80FF0000);
    EXPECT_EQ(ColorToRGB(TColor{0xFF00000F}), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Colors, FillsUnderstandOpacityNoneAndDefault) {
    const struct {
        TColor Start;
        TColor End;
        TColors Expected;
    } cases[] = {
        {clNone, clDefault, {0, 0, 0, 0}},
        {clDefault, clRed, TColors(4, 0xFF0000FF)},
        {TColor{0x80FF0000}, clDefault, TColors(4, 0x80800000)},
        {clWhite, clNone, {0xFFFFFFFF, 0xAAAAAAAA, 0x55555555, 0}},
    };
    for (const auto& [start, end, expected] : cases) {
        const auto row = PictureOf(4, 1);
        FillGradientRect(row->Canvas(), {0, 0, 4, 1}, start, end, LeftToRight);
        EXPECT_EQ(ColorsOf(*row), expected);
    }

    const auto column = PictureOf(3, 100);
    FillGradientRect(column->Canvas(), {0, 0, 3, 100}, clNone, clBlack, TopToBottom);
    for (int y = 0; y < 100; ++y)
        EXPECT_EQ(column->GetPixel(2, y) >> 24, y * 255U / 99);
}

TEST_F(Colors, OpaqueGradientsAreThePlatformsWithOpaqueAlpha) {
    TRIVERTEX ends[] = {{0, 0, 0xFF00, 0x8000, 0, 0}, {3, 3, 0, 0x1000, 0xFF00, 0}};
    GRADIENT_RECT mesh{0, 1};
    for (const auto& [direction, mode] :
         {std::pair(LeftToRight, GRADIENT_FILL_RECT_H), {TopToBottom, GRADIENT_FILL_RECT_V}}) {
        TBitmap platform({3, 3}, TPixelFormat::pf24bit);
        GdiGradientFill(platform.Canvas().Handle(), ends, 2, &mesh, 1, mode);
        const auto drawn = PictureOf(3, 3);
        FillGradientRect(drawn->Canvas(), {0, 0, 3, 3}, RgbColor(255, 128, 0), RgbColor(0, 16, 255), direction);
        GdiFlush();
        for (int i = 0; i < 9; ++i) {
            const TBgra expected = ColorToPixel(platform.Canvas().Pixel(i % 3, i / 3));
            const TBgra pixel = ColorToPixel(drawn->GetPixel(i % 3, i / 3));
            // Drawn inverted, the gradient may round the other way.
            const auto isNear = [](int a, int b) { return std::abs(a - b) <= 1; };
            EXPECT_TRUE(isNear(pixel.Red, expected.Red) && isNear(pixel.Green, expected.Green) &&
                        isNear(pixel.Blue, expected.Blue) && pixel.Alpha == kOpaque)
                << std::hex << PixelToColor(pixel) << " for " << PixelToColor(expected);
        }
    }
}

TEST_F(Colors, GrayBitmapGoesByThePixelFormat) {
    using enum TPixelFormat;
    const struct {
        TPixelFormat Before;
        bool Force24;
        TPixelFormat After;
        COLORREF Expected;
    } cases[] = {{pf8bit, false, pf24bit, 0x4C4C4C},
                 {pf32bit, true, pf32bit, 0x4C4C4C},
                 {pfDevice, false, pfDevice, clRed},
                 {pfDevice, true, pf24bit, 0x4C4C4C}};
    for (const auto& [before, force24, after, expected] : cases) {
        TBitmap bitmap({3, 2}, before);
        bitmap.Canvas().SetPixel(2, 1, clRed);
        GrayBitmap(bitmap, force24);
        EXPECT_EQ(bitmap.PixelFormat(), after);
        EXPECT_EQ(bitmap.Canvas().Pixel(2, 1), expected);
    }
}

} // namespace
} // namespace vexo::png_aids
