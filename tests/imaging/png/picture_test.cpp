/*
 * Covers the life of a TPngImage: creation, sharing of pixels, resizing, copying between formats,
 * and the ways to and from bitmaps, icons and device contexts. Equal files and assigned copies use
 * one pixel store until somebody changes a picture, and Share detects this by comparing addresses.
 * Many expectations depend on the storage form: a 32-bit picture reports alpha in the top byte of
 * a colour, while one loaded from a file reports the plain colour until ConvertTo32.
 */
#include "png_aids.h"

#include "imaging/drawing/dc_registry.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/icon.h"

#include <gtest/gtest.h>

#include <thread>

namespace vexo::png_aids {
namespace {

using enum TPngColorType;

// Compares the address of the store and not its content, since equal pixels in two stores are just
// what must be told apart.
bool Share(const TPngImage& a, const TPngImage& b) {
    return &a.Pixels() == &b.Pixels();
}

TEST(PngPicture, BlankPicturesCheckTheirArguments) {
    TPngImage picture;
    EXPECT_THROW(picture.Header(), EPNGHeaderNotPresent);
    EXPECT_THROW(picture.InitBlank(GrayAlpha, 4, 1, 1), EPNGInvalidSpec);
    EXPECT_THROW(picture.InitBlank(Rgba, 8, -1, 1), EPNGInvalidNewSize);
    // The 2^60 pixels must be refused before any size in bytes is computed from them in a type too
    // small for it.
    EXPECT_THROW(picture.InitBlank(Rgba, 8, 1 << 30, 1 << 30), EPNGOutMemory);
    picture.InitBlank(Gray, 2, 2, 1);
    picture.SetPixel(1, 0, clWhite);
    // Column 2 is outside the picture, and the write is ignored.
    picture.SetPixel(2, 0, clWhite);
    // A gray depth of 2 was asked for, and the picture is made with 4.
    EXPECT_EQ(picture.Header().BitDepth, 4);
    EXPECT_EQ(ColorsOf(*Loaded(Saved(picture))), (TColors{0, 0xFFFFFF}));

    picture.InitBlank(Rgba, 8, 2, 1, {.Alpha32 = true});
    picture.SetPixel(0, 0, clRed);
    // A colour without an alpha byte is stored opaque, while one that brings its own alpha keeps
    // it.
    picture.SetPixel(1, 0, TColor{0x800000FF});
    EXPECT_EQ(ColorsOf(picture), (TColors{0xFF0000FF, 0x800000FF}));
    EXPECT_EQ(picture.GetPixel(-1, 0), 0U);
}

TEST(PngPicture, OnlyEqualFilesSharePixels) {
    // One filter byte and three data bytes fit both a 3-pixel palette row and a single RGB pixel.
    // The same compressed data can therefore stand under two headers, and the header has to count
    // in the comparison.
    const TChunkSample rows = RowsChunk({0, 1, 1, 1});
    const TChunkSample header = HeaderChunk(3, 1, 8, 3);
    const TChunkSample palette{"PLTE", {1, 2, 3, 4, 5, 6}};
    const auto first = Loaded(PngFile({header, palette, rows}));
    const auto second = Loaded(PngFile({header, palette, rows}));
    EXPECT_TRUE(Share(*first, *second));
    EXPECT_TRUE(Share(*first, *Loaded(PngFile({header, palette, rows})))) << "also after decoding";
    // Each of these files differs from the first in one respect: the header, the palette, the
    // transparency or the gamma.
    for (const TBytes& other :
         {PngFile({HeaderChunk(1, 1, 8, 2), rows}), PngFile({header, {"PLTE", TBytes(6)}, rows}),
          PngFile({header, palette, {"tRNS", {0}}, rows}), PngFile({header, {"gAMA", {0, 1, 0, 0}}, palette, rows})})
        EXPECT_FALSE(Share(*first, *Loaded(other)));

    // Changing the second picture through its canvas must give it its own store and leave the
    // first alone.
    second->Canvas().SetPixel(0, 0, RgbColor(1, 2, 3));
    EXPECT_EQ(second->GetPixel(0, 0), RgbColor(1, 2, 3));
    // By now the first picture is the only user of the store, so write access has to return the
    // same address.
    const std::uint8_t* bits = first->Pixels().Bits().data();
    EXPECT_EQ(first->Scanline(0).data(), bits) << "the last user needs no copy";
    EXPECT_EQ(first->GetPixel(0, 0), RgbColor(4, 5, 6));
}

TEST(PngPicture, CopiesShareUntilOneChanges) {
    TPngImage dim, bright, dimCopy, brightCopy;
    dim.InitBlank(Rgba, 8, 1, 1);
    bright.InitBlank(Rgba, 8, 1, 1);
    bright.FillAlpha(200);
    dimCopy.Assign(&dim);
    brightCopy.Assign(&bright);
    EXPECT_TRUE(Share(dim, dimCopy));
    EXPECT_EQ(brightCopy.Pixels().AlphaRow(0)[0], 200);

    // The write must separate the two pictures first, or the copy would turn red as well.
    dim.SetPixel(0, 0, clRed);
    EXPECT_EQ(dimCopy.GetPixel(0, 0), clBlack);

    const HDC dc = bright.Canvas().Handle();
    EXPECT_TRUE(IsPngAlphaDC(dc));
    // The copy is made again while the device context is in use. GDI writes through the handle
    // without telling the picture, so a copy made now may not share its pixels.
    brightCopy.Assign(&bright);
    PatBlt(dc, 0, 0, 1, 1, WHITENESS);
    EXPECT_EQ(ColorsOf(bright), TColors{0xFFFFFFFF});
    // The copy keeps black with alpha 200, or 0xC8.
    EXPECT_EQ(ColorsOf(brightCopy), TColors{0xC8000000});
}

TEST(PngPicture, ThreadsLoadAndChangeEqualPictures) {
    // The file is declared before the threads, so it is still there when the vector's destructor
    // joins them.
    const TBytes file = Saved(*PictureOf(64, 64, {0xFF010203}));
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&file] {
            for (int round = 0; round < 100; ++round) {
                const auto picture = Loaded(file);
                EXPECT_EQ(picture->GetPixel(0, 0), 0x010203U);
                // All the threads load equal files, so this write separates a picture from a store
                // that others may be reading at that moment.
                picture->SetPixel(0, 0, clRed);
            }
        });
    }
}

TEST(PngPicture, DependantsHearOfChangesAndOfTheEnd) {
    TPngImage dependant;
    int heard = 0;
    dependant.OnChange = [&](TPersistent&) { ++heard; };
    {
        const auto base = PictureOf(1, 1);
        base->AddDependant(dependant);
        // Adding a dependant twice must not make it hear twice.
        base->AddDependant(dependant);
        // The width is 1 already, so this isn't a change. The next call counts 1, and the Assign
        // after it counts 2.
        base->SetWidth(1);
        base->SetWidth(2);
        EXPECT_TRUE(base->Modified());
        base->Assign(nullptr);
        EXPECT_FALSE(base->Modified());
        EXPECT_EQ(heard, 2);
    }
    // The third call comes from the destruction of the base picture.
    EXPECT_EQ(heard, 3);
    EXPECT_FALSE(dependant.Modified());
}

TEST(PngPicture, ResizingKeepsTheContentInPlace) {
    const auto withHandle = PictureOf(2, 1, {0x11223344, 0x55667788});
    withHandle->Canvas().Handle();
    // The last argument is the place in the old picture where the new one begins. New pixel (0, 1)
    // thus shows old pixel (1, 0), and the other three have no source.
    withHandle->ResizeCanvas(2, 2, 0, false, {1, -1});
    EXPECT_EQ(ColorsOf(*withHandle), (TColors{0, 0, 0x55667788, 0}));
    EXPECT_EQ(FindPngOfDC(withHandle->Canvas().Handle()), withHandle.get());

    const auto withPlane = Loaded(Saved(*PictureOf(1, 1, {0x11223344})));
    // With the start at -1, the old pixel lands in the middle. The new ones on both sides get the
    // alpha 9 that was passed.
    withPlane->ResizeCanvas(3, 1, 9, false, {-1, 0});
    ASSERT_TRUE(withPlane->ConvertTo32());
    EXPECT_EQ(ColorsOf(*withPlane), (TColors{0x09000000, 0x11223344, 0x09000000}));
    withPlane->ResizeCanvas(0, 50);
    // One empty side makes the whole picture empty, so the height of 50 isn't kept.
    EXPECT_EQ(withPlane->Size(), TSize());

    const auto bits = Loaded(PngFile({HeaderChunk(4, 1, 1, 0), RowsChunk({0, 0b01100000})}));
    // The bits are 0, 1, 1, 0. Starting one pixel later leaves 1, 1, 0, which means shifting
    // within a byte and not just copying bytes.
    bits->ResizeCanvas(3, 1, 0, false, {1, 0});
    bits->FillAlpha(128);
    EXPECT_EQ(ColorsOf(*Loaded(Saved(*bits))), (TColors{0xFFFFFF, 0xFFFFFF, 0}));
    ASSERT_TRUE(bits->ConvertTo32());
    // White comes out multiplied by its alpha of 128, so each channel holds 128, or 0x80.
    EXPECT_EQ(ColorsOf(*bits), (TColors{0x80808080, 0x80808080, 0x80000000}));
}

TEST(PngPicture, CopiesBlocksBetweenFormats) {
    const auto source = PictureOf(2, 1, {0x11223344, 0x55FFFFFF});
    TPngImage planar;
    planar.InitBlank(Rgba, 8, 2, 1);
    // The rectangle is larger than the source and is cut to it. The target starts at -1, so the
    // first pixel falls off and the second lands at column 0.
    planar.CopyRectFrom(*source, {0, 0, 9, 9}, {-1, 0});
    const auto back = PictureOf(3, 1);
    back->CopyRectFrom(planar, {0, 0, 1, 1}, {1, 0});
    EXPECT_EQ(ColorsOf(*back), (TColors{0, 0x55FFFFFF, 0}));

    TPngImage gray;
    gray.InitBlank(Gray, 1, 2, 1);
    gray.CopyRectFrom(*back, {0, 0, 2, 1});
    back->CopyRectFrom(gray, {0, 0, 2, 1}, {1, 0});
    // The one-bit picture has no alpha, so its pixels return opaque and the 0x55 is lost.
    EXPECT_EQ(ColorsOf(*back), (TColors{0, 0xFF000000, 0xFFFFFFFF}));
}

TEST(PngPicture, GoesThroughABitmapAndBack) {
    TBitmap bitmap;
    TPngImage back;
    bitmap.Assign(PictureOf(1, 2, {0x803264C8, 0xFF010203}).get());
    back.Assign(&bitmap);
    // The way through the bitmap multiplies by alpha: 200 * 128 / 255 gives 100, or 0x64. The
    // opaque pixel is unchanged.
    EXPECT_EQ(ColorsOf(back), (TColors{0x80193264, 0xFF010203}));
    EXPECT_EQ(back.AlphaMode(), TAlphaMode::Premultiplied);

    const auto keyed = Loaded(
        PngFile({HeaderChunk(2, 1, 8, 3), {"PLTE", {1, 2, 3, 4, 5, 6}}, {"tRNS", {255, 0}}, RowsChunk({0, 0, 1})}));
    bitmap.Assign(keyed.get());
    back.Assign(&bitmap);
    EXPECT_EQ(ColorsOf(back), (TColors{0x030201, 0x060504}));
    // Palette entry 1 has alpha 0, and its colour becomes the key that survives the bitmap.
    EXPECT_EQ(back.TransparentColor(), RgbColor(4, 5, 6));

    // The transparent entry's colour once more, opaque: the bitmap leaves out only the entry that is transparent.
    bitmap.Assign(Loaded(PngFile({HeaderChunk(3, 1, 8, 3),
                                  {"PLTE", {1, 2, 3, 4, 5, 6, 4, 5, 6}},
                                  {"tRNS", {255, 0}},
                                  RowsChunk({0, 0, 1, 2})}))
                      .get());
    TBitmap target({3, 1}, TPixelFormat::pf24bit);
    PatBlt(target.Canvas().Handle(), 0, 0, 3, 1, WHITENESS);
    target.Canvas().Draw(0, 0, bitmap);
    std::vector<COLORREF> drawn;
    for (int x = 0; x < 3; ++x)
        drawn.push_back(target.Canvas().Pixel(x, 0));
    EXPECT_EQ(drawn, (std::vector<COLORREF>{RGB(1, 2, 3), RGB(255, 255, 255), RGB(4, 5, 6)}));
}

TEST(PngPicture, AnIconWithoutAlphaFollowsItsMask) {
    // A set mask bit means transparent, so the second pixel disappears. Monochrome bitmap rows are
    // padded to two bytes, hence the second element.
    const std::array<std::uint8_t, 2> mask = {0b01000000};
    const std::array<std::uint32_t, 2> colors = {0x00112233, 0};
    const TGdiHandle<HBITMAP> maskBitmap(CreateBitmap(2, 1, 1, 1, mask.data()));
    const TGdiHandle<HBITMAP> colorBitmap(CreateBitmap(2, 1, 1, 32, colors.data()));
    ICONINFO parts{TRUE, 0, 0, maskBitmap.Get(), colorBitmap.Get()};
    const TIconHandle icon(CreateIconIndirect(&parts));

    TPngImage picture;
    // None of the colours has alpha. Without leave to use the mask, the icon is refused.
    EXPECT_FALSE(picture.LoadFromIconHandle(icon.Get(), false));
    EXPECT_EQ(picture.LoadFromIconHandle(icon.Get(), true), TSize(2, 1));
    // The bitmap holds blue in its lowest byte and the expected colour holds red there, so 112233
    // turns into 332211.
    EXPECT_EQ(ColorsOf(picture), (TColors{0xFF332211, 0}));
}

TEST(PngPicture, ScratchPicturesComeBackWithTheirDCRestored) {
    FreeScratchPngImages();
    TPngImagePtr first = NewScratchImage({10, 10}, TAlphaMode::Device);
    const TPngImage* address = first.get();
    IntersectClipRect(first->Canvas().Handle(), 0, 0, 1, 1);
    // The picture has to be given back first. Otherwise the next request would run while the old
    // one is still held, and would get a different picture.
    first = nullptr;
    first = NewScratchImage({20, 20});
    EXPECT_EQ(first.get(), address);
    // The area is larger than the 20 by 20 asked for, and the 1 by 1 clip from the previous use is
    // gone.
    EXPECT_EQ(first->Canvas().ClipRect(), TRect(0, 0, 110, 110));

    std::vector<TPngImagePtr> held;
    // None of the seven may be the first picture, which is still in use.
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(held.emplace_back(NewScratchImage({20, 20})), first);
    EXPECT_EQ(FindPngOfDC(first->Canvas().Handle()), address) << "pushed out of the cache, but alive";
    // The temporary thread joins at the end of this statement, so its check is done before the
    // test ends.
    std::jthread([] { EXPECT_EQ(NewScratchImage({3, 4})->Size(), TSize(3, 4)); });
}

} // namespace
} // namespace vexo::png_aids
