#include "../png/png_aids.h"
#include "support/imaging_coordinates.h"

#include "imaging/drawing/fast_draw.h"
#include "imaging/drawing/pixel_routines.h"

#include <gtest/gtest.h>

namespace vexo::png_aids {
namespace {

TEST(PixelRoutines, ABlockIsCutToBothPictures) {
    const auto clip = [](const TCopyRect& block) { return ClipCopyRect({30, 30}, {20, 10}, block); };
    EXPECT_EQ(clip({{0, 0, 20, 5}, {-5, 0}}), (TCopyRect{{5, 0, 20, 5}, {0, 0}}));
    EXPECT_EQ(clip({{-2, -3, 50, 50}, {1, 1}}), (TCopyRect{{0, 0, 17, 6}, {3, 4}}));
    EXPECT_EQ(clip({{30, 0, 35, 5}, {0, 0}}), std::nullopt);
    EXPECT_EQ(clip({{0, 0, 5, 5}, {0, 10}}), std::nullopt);
}

TEST(PixelRoutines, PixelsAreSplitAndMergedAndConverted) {
    constexpr TBgra kPixel{50, 100, 200, 128};
    TPixelBuffer wide({3, 2, 32});
    wide.Row32(1)[2] = kPixel;
    TPixelBuffer narrow({2, 2, 24, true});
    SplitPixels32(wide, narrow, {{0, 0, 3, 2}, {-1, 0}});

    const struct {
        TPixelConversion Conversion;
        TBgra Expected;
    } cases[] = {
        {{}, kPixel},
        {{.Premultiply = true}, {25, 50, 100, 128}},
        {{.Gray = true}, {124, 124, 124, 128}},
        {{.Gray = true, .Premultiply = true}, {62, 62, 62, 128}},
        {{.ColorKey = kPixel}, {50, 100, 200, 0}},
        {{.Premultiply = true, .ColorKey = kPixel}, {}},
    };
    for (const auto& [conversion, expected] : cases) {
        ConvertPixelsTo32(narrow, wide, {{1, 1, 2, 2}, {0, 0}}, conversion);
        EXPECT_EQ(wide.Row32(0)[0], expected);
    }
}

TEST(PixelRoutines, AnAlphaPlaneAloneCarriesOnlyAlpha) {
    TPixelBuffer colors({2, 1, 32});
    colors.Row32(0)[0] = {10, 20, 30, 40};
    colors.Row32(0)[1] = {50, 60, 70, 80};
    TPixelBuffer alpha({2, 1, 0, true});
    SplitPixels32(colors, alpha, {{1, 0, 2, 1}, {0, 0}});
    EXPECT_EQ(alpha.AlphaPlane()[0], 80);
    EXPECT_EQ(alpha.AlphaPlane()[1], 0);

    ConvertPixelsTo32(alpha, colors, {{0, 0, 2, 1}, {0, 0}});
    EXPECT_EQ(colors.Row32(0)[0], (TBgra{10, 20, 30, 80}));
    EXPECT_EQ(colors.Row32(0)[1], (TBgra{50, 60, 70, 0}));
    ConvertPixelsTo32(TPixelBuffer({1, 1, 0}), colors, {{0, 0, 1, 1}, {1, 0}}, {.Premultiply = true});
    EXPECT_EQ(colors.Row32(0)[1], (TBgra{50, 60, 70, 255}));
}

TEST(FastDraw, CopiesOrSpreadsWhatLiesInsideThePictureAndTheClip) {
    const auto picture = CoordinatePicture({10, 10});
    const auto bitmap = BlackBitmap({20, 20});
    TCanvas& canvas = bitmap->Canvas();
    ClipTo(canvas.Handle(), {2, 3, 20, 20});

    EXPECT_TRUE(FastDrawPicture(canvas.Handle(), *picture, {0, 0, 8, 8}, {4, 5, 12, 13}, CoordinateColor(7, 9)));
    EXPECT_EQ(canvas.Pixel(2, 3), CoordinateColor(6, 8));
    EXPECT_EQ(canvas.Pixel(5, 4), CoordinateColor(9, 9));
    for (const TPoint untouched : {TPoint(3, 4), TPoint(6, 4), TPoint(5, 5)})
        EXPECT_EQ(canvas.Pixel(untouched.x, untouched.y), clBlack);

    EXPECT_TRUE(FastDrawPicture(canvas.Handle(), *picture, {0, 10, 20, 13}, {7, 2, 8, 5}));
    EXPECT_EQ(canvas.Pixel(19, 12), CoordinateColor(7, 4));
    EXPECT_FALSE(FastDrawPicture(canvas.Handle(), *picture, {0, 0, 20, 20}, {0, 0, 10, 10}));

    const auto deep = PictureOf(1, 1);
    EXPECT_FALSE(FastDrawPicture(deep->Canvas().Handle(), *picture, {0, 0, 1, 1}, {3, 4, 4, 5}, clBlack));
    EXPECT_EQ(deep->GetPixel(0, 0), 0U);
    FastDrawPicture(deep->Canvas().Handle(), *picture, {0, 0, 1, 1}, {3, 4, 4, 5});
    EXPECT_EQ(deep->GetPixel(0, 0), 0xFF000000 | CoordinateColor(3, 4));
}

} // namespace
} // namespace vexo::png_aids
