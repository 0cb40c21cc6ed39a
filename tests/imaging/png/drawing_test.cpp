/*
 * Draws small pictures onto a one-row ground and compares the resulting pixels exactly, for
 * blending, clipping, scaling and colour keys. Drawn makes a fresh 32-bit ground for each draw, so
 * no result depends on the one before. Colours are written 0xAABBGGRR, and the pixels that a
 * translucent draw leaves on an empty ground are multiplied by their alpha. The last test repeats
 * loads, draws and conversions and compares the number of live GDI objects before and after.
 */
#include "png_aids.h"

#include "imaging/png/scratch_images.h"
#include "ui/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <climits>

namespace vexo::png_aids {
namespace {

using enum TPngSmoothFilter;

// What a row of pixels holds after the draw.
TColors Drawn(TPngImage& picture, const TColors& ground, const TRect& target, const TRect& source,
              const TDrawOptions& options = {}) {
    // The ground is one pixel high and as wide as the list of colours, so a target lower than row
    // 0 is cut off.
    const auto row = PictureOf(static_cast<int>(ground.size()), 1, ground);
    picture.DrawEx(row->Canvas(), target, source, options);
    return ColorsOf(*row);
}

constexpr TRect kOnePixel(0, 0, 1, 1);

TEST(PngDrawing, GdiAndTheCompositorBlendAlike) {
    const struct {
        std::uint32_t Pixel;
        TAlphaMode Mode;
        TDrawOptions Options;
        std::uint32_t Ground;
        std::uint32_t Expected;
    } cases[] = {
        {0x803264C8, TAlphaMode::Straight, {}, 0, 0x80193264},
        {0x80193264, TAlphaMode::Premultiplied, {}, 0, 0x80193264},
        {0x80000000, TAlphaMode::Straight, {}, 0x80FE0000, 0xC07F0000},
        {0xFF0000FF, TAlphaMode::Straight, {.GrayMode = true}, 0, 0xFF4C4C4C},
        {0xFF0000FF, TAlphaMode::Straight, {.Opacity = 51}, 0xFFFF0000, 0xFFCC0033},
        {0xFF0000FF, TAlphaMode::Straight, {.Opacity = 0}, 0x12345678, 0x12345678},
    };
    // The binding copies each case, so the filter can be changed below without touching the table.
    for (auto [pixel, mode, options, ground, expected] : cases) {
        const auto picture = PictureOf(2, 2, TColors(4, pixel));
        picture->SetAlphaMode(mode);
        EXPECT_EQ(Drawn(*picture, {ground}, kOnePixel, kOnePixel, options), TColors{expected});
        // Asking for the handle ties the picture to a device context, and drawing it afterwards
        // must still give the same pixel.
        picture->Canvas().Handle();
        EXPECT_EQ(Drawn(*picture, {ground}, kOnePixel, kOnePixel, options), TColors{expected});
        options.SmoothFilter = psfSmooth;
        // All four source pixels are equal, so averaging them into one must not change the result.
        EXPECT_EQ(Drawn(*picture, {ground}, kOnePixel, {0, 0, 2, 2}, options), TColors{expected});
    }
}

TEST(PngDrawing, OpacitiesMultiply) {
    const auto picture = PictureOf(1, 1, {0xFFFFFFFF});
    picture->SetAlphaBlendValue(128);
    const auto ground = PictureOf(1, 1);
    // The picture's own 128 and the draw's 128 give 128 * 128 / 255, about 64, or 0x40 in every
    // channel of white.
    ground->Canvas().Draw(0, 0, *picture, 128);
    EXPECT_EQ(ColorsOf(*ground), TColors{0x40404040});
}

TEST(PngDrawing, OddRectanglesAreCutAndNeverMirrored) {
    constexpr std::uint32_t kA = 0xFF111111, kB = 0xFF222222;
    const auto withAlpha = PictureOf(2, 1, {kA, kB});
    const auto opaque = Loaded(PngFile({HeaderChunk(2, 1, 8, 0), RowsChunk({0, 0x11, 0x22})}));
    for (TPngImage* picture : {withAlpha.get(), opaque.get()}) {
        // The target's left edge is right of its right edge. It covers pixels 1 and 2, and the
        // picture keeps its direction.
        EXPECT_EQ(Drawn(*picture, TColors(4), {3, 0, 1, 1}, {0, 0, 2, 1}), (TColors{0, kA, kB, 0}));
        // Source columns -1 and 2 don't exist, so the target pixels they map to stay as they were.
        EXPECT_EQ(Drawn(*picture, TColors(4), {0, 0, 4, 1}, {-1, 0, 3, 1}), (TColors{0, kA, kB, 0}));
        EXPECT_EQ(Drawn(*picture, TColors(4), {-1, 0, 1, 1}, {0, 0, 2, 1}), (TColors{kB, 0, 0, 0}));
        EXPECT_EQ(Drawn(*picture, TColors(4), {0, 0, 4, 1}, {0, 0, 2, 1}), (TColors{kA, kA, kB, kB}));
        // Each source column covers two target pixels. Column 1 fills the first two, and column 2
        // lies outside the picture.
        EXPECT_EQ(Drawn(*picture, TColors(4), {0, 0, 4, 1}, {1, 0, 3, 1}), (TColors{kB, kB, 0, 0}));
        EXPECT_EQ(Drawn(*picture, TColors(4), {1, -9, 4, 9}, {1, 0, 2, 1}), (TColors{0, kB, kB, kB}));
        // The width of this target, 2^32 - 1, doesn't fit an int. Nothing is drawn, and nothing
        // may overflow into a wrong place.
        EXPECT_EQ(Drawn(*picture, TColors(4), {INT_MIN, 0, INT_MAX, 1}, {0, 0, 2, 1}), TColors(4));
    }
}

TEST(PngDrawing, SmoothsWhenScaling) {
    const auto ramp = PictureOf(2, 1, {0xFF000000, 0xFF0000C8});
    // Red goes from 0 to 200, and target pixel x lies x / 4 of the way along: 0, 50, 100, 150. The
    // full 200 isn't reached.
    const TColors bilinear{0xFF000000, 0xFF000032, 0xFF000064, 0xFF000096};
    EXPECT_EQ(Drawn(*ramp, TColors(4), {0, 0, 4, 1}, {0, 0, 2, 1}, {.SmoothFilter = psfFastSmooth}), bilinear);
    ramp->SetSmoothFilter(psfSmooth);
    EXPECT_EQ(Drawn(*ramp, TColors(4), {0, 0, 4, 1}, {0, 0, 2, 1}), bilinear);

    const auto blocks = PictureOf(
        4, 2, {0xFF00000A, 0xFF000014, 0xFF000001, 0xFF000003, 0xFF00001E, 0xFF000029, 0xFF000005, 0xFF000007});
    // Shrinking averages each 2 by 2 block: (10 + 20 + 30 + 41) / 4 gives 25, or 0x19, and (1 + 3
    // + 5 + 7) / 4 gives 4.
    EXPECT_EQ(Drawn(*blocks, TColors(2), {0, 0, 2, 1}, {0, 0, 4, 2}, {.SmoothFilter = psfSmooth}),
              (TColors{0xFF000019, 0xFF000004}));
}

TEST(PngDrawing, OnlyTheKeyColourDisappears) {
    // The key is red 8, which the first two pixels have. Scaled from 3 to 4 pixels, the positions
    // are 0, 0.5, 1 and 1.5 and the reds 8, 8, 8 and 12. The third stays opaque although its red
    // equals the key.
    const auto keyed = Loaded(
        PngFile({HeaderChunk(3, 1, 8, 2), {"tRNS", {0, 8, 0, 0, 0, 0}}, RowsChunk({0, 8, 0, 0, 8, 0, 0, 16, 0, 0})}));
    EXPECT_EQ(Drawn(*keyed, TColors(4), {0, 0, 4, 1}, {0, 0, 3, 1}, {.SmoothFilter = psfFastSmooth}),
              (TColors{0, 0, 0xFF000008, 0xFF00000C}));

    TBitmap white({3, 1}, TPixelFormat::pf24bit);
    white.Canvas().Draw(0, 0, *keyed);
    // Nothing fills the bitmap first, so this relies on a new one being white.
    EXPECT_EQ(white.Canvas().Pixel(1, 0), clWhite);
    EXPECT_EQ(white.Canvas().Pixel(2, 0), RgbColor(16, 0, 0));
}

// Wine's GetGuiResources counts nothing, so ask GDI about every index that a handle can have.
int LiveGdiObjects() {
    int count = 0;
    // Index 0 would be the null handle, and 0xFFFF is the largest that fits 16 bits.
    for (std::uintptr_t index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0 ? 1 : 0;
    return count;
}

TEST(PngDrawing, AThousandLoadsAndDrawsLeakNoGdiHandle) {
    const std::array files = {Saved(*PictureOf(4, 4, {0x80112233})),
                              PngFile({HeaderChunk(1, 1, 8, 3), {"PLTE", {1, 2, 3}}, RowsChunk({0, 0})}),
                              PngFile({HeaderChunk(1, 1, 8, 2), {"tRNS", TBytes(6)}, RowsChunk({0, 1, 2, 3})})};
    const auto exercise = [&files](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // Three rounds go through all three files: one with alpha, one with a palette and one
            // with a key colour.
            const auto picture = Loaded(files[round % files.size()]);
            TBitmap bitmap;
            bitmap.Assign(picture.get());
            bitmap.Canvas().Draw(0, 0, *picture);
            picture->DrawEx(bitmap.Canvas(), {0, 0, 9, 9}, {0, 0, 2, 2}, {.SmoothFilter = psfSmooth});
            picture->Canvas().TextOut(0, 0, L"x");
            picture->SetSize(5, 5);
            picture->Assign(&bitmap);
        }
        // Cached scratch pictures hold GDI objects too, so they have to go before anything is
        // counted.
        FreeScratchPngImages();
    };
    // A first pass lets objects that are made once and then kept come into being before the count
    // is taken.
    exercise(3);
    const int before = LiveGdiObjects();
    {
        // Proves that the count rises by one for a live brush. The block frees it again before the
        // real run.
        const TGdiHandle<HBRUSH> probe(CreateSolidBrush(clRed));
        ASSERT_EQ(LiveGdiObjects(), before + 1) << "the count must see a leak";
    }
    exercise(1000);
    EXPECT_EQ(LiveGdiObjects(), before);
}

} // namespace
} // namespace vexo::png_aids
