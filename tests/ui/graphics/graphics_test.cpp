/*
 * Checks canvases, fonts, bitmaps, icons and animated GIFs, mostly by drawing into memory and
 * reading single pixels back. Saved and Load carry a graphic through a memory stream, so that file
 * formats can be tested, and damaged, without touching the disk. Only the animation needs messages
 * to be handled, since its frames advance while WaitFor runs. The last test repeats a mix of this
 * work and compares handle counts.
 */
#include "support/base_aids.h"
#include "support/ui_aids.h"

#include "ui/graphics/bitmap.h"
#include "ui/graphics/gif_image.h"
#include "ui/graphics/icon.h"
#include "ui/graphics/picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexo {
namespace {

using namespace std::chrono_literals;
using enum TPixelFormat;

TBytes Saved(const TGraphic& graphic) {
    TMemoryStream stream;
    graphic.SaveToStream(stream);
    return stream.Bytes();
}

void Load(TGraphic& graphic, const TBytes& file) {
    TMemoryStream stream(file);
    graphic.LoadFromStream(stream);
}

TEST(Canvas, FollowsItsToolsAndGivesTheDCBackAsItWas) {
    const TMemoryDC memory(TWindowDC().Handle(), {4, 4});
    const HGDIOBJ ownFont = GetCurrentObject(memory.Handle(), OBJ_FONT);
    {
        TCanvas canvas(memory.Handle());
        const int narrow = canvas.TextWidth(L"Vexo");
        {
            const TSavedCanvas saved(canvas);
            // The clip region belongs to the DC and has to go at the end of this block, or the
            // rectangle drawn later would reach only one pixel.
            ClipTo(canvas.Handle(), {0, 0, 1, 1});
            canvas.Font().SetSize(30);
            canvas.Brush().SetColor(clRed);
            canvas.Pen().SetColor(clBlue);
            // Asks for the handle with the new tools set, before the DC is restored. The settings
            // stay with the canvas, which must then select its tools again, as the checks below
            // show.
            canvas.Handle();
        }
        EXPECT_GT(canvas.TextWidth(L"Vexo"), 2 * narrow);
        canvas.Rectangle({0, 0, 4, 4});
        // GDI leaves out the right and bottom edges of a rectangle, so from 0 to 4 the frame lies
        // on 0 and 3 and the brush fills 1 and 2.
        EXPECT_EQ(canvas.Pixel(3, 3), clBlue);
        EXPECT_EQ(canvas.Pixel(2, 2), clRed);
    }
    EXPECT_EQ(GetCurrentObject(memory.Handle(), OBJ_FONT), ownFont);
}

TEST(Font, SharesItsHandleUntilItChanges) {
    TFont source;
    source.SetStyle({TFontStyle::fsBold});
    TFont copy;
    int changes = 0;
    copy.OnChange = [&](TPersistent&) { ++changes; };
    copy.Assign(&source);
    // The second assignment brings nothing new and must not raise OnChange.
    copy.Assign(&source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(copy.Handle(), source.Handle());

    // Both fonts have the same handle up to here; copy must get one of its own and leave that of
    // source as it is.
    copy.SetHeight(-40);
    EXPECT_EQ(DescribeObject<LOGFONTW>(copy.Handle())->lfHeight, -40);
    EXPECT_EQ(DescribeObject<LOGFONTW>(copy.Handle())->lfWeight, FW_BOLD);
    EXPECT_NE(DescribeObject<LOGFONTW>(source.Handle())->lfHeight, -40);
}

TEST(Bitmap, KeepsItsPixelsThroughResizingCopyingFilesAndTheClipboard) {
    for (const TPixelFormat format : {pfDevice, pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(static_cast<int>(format));
        // One bit per pixel has no room for red.
        const TColor ink = format == pf1bit ? clBlack : clRed;
        TBitmap bitmap({3, 2}, format);
        bitmap.Canvas().SetPixel(2, 0, ink);
        bitmap.SetSize(5, 3);

        TBitmap copies[3];
        copies[0].Assign(&bitmap);
        Load(copies[1], Saved(bitmap));
        const TClipboardData data = bitmap.SaveToClipboardFormat();
        copies[2].LoadFromClipboardFormat(data);
        // The caller owns the handle it was given. The copy is examined only after this, so it
        // must not depend on it.
        DeleteObject(data.Data);
        for (const TBitmap& copy : copies) {
            EXPECT_EQ(copy.Size(), TSize(5, 3));
            EXPECT_EQ(copy.Canvas().Pixel(2, 0), ink);
            // This pixel lies outside the first 3 by 2, so it shows that the area gained by
            // SetSize is white.
            EXPECT_EQ(copy.Canvas().Pixel(4, 2), clWhite);
        }
    }
}

TEST(Bitmap, DrawsWithAlphaOrAColorLeftOut) {
    TBitmap target({2, 1}, pf24bit);
    TBitmap translucent({1, 1}, pf32bit);
    // The bytes are blue, green, red and alpha: full red at 51 / 255 = 0.2, with the colour not
    // yet multiplied by alpha.
    std::ranges::copy(TBytes{0, 0, 255, 51}, translucent.ScanLine(0).begin());
    translucent.SetAlphaFormat(TAlphaFormat::afDefined);
    target.Canvas().Draw(0, 0, translucent);
    // Over white, red stays at 255 while green and blue fall to 0.8 * 255 = 204 = 0xCC. A TColor
    // keeps red in its lowest byte.
    EXPECT_EQ(target.Canvas().Pixel(0, 0), 0xCCCCFFU);

    TBitmap keyed({2, 1}, pf24bit);
    keyed.Canvas().SetPixel(1, 0, clBlue);
    keyed.SetTransparent(true);
    target.Canvas().Draw(0, 0, keyed);
    // White is the colour left out of keyed, so the blend from the first drawing remains here and
    // only the blue pixel is copied.
    EXPECT_EQ(target.Canvas().Pixel(0, 0), 0xCCCCFFU);
    EXPECT_EQ(target.Canvas().Pixel(1, 0), clBlue);
}

TEST(Graphics, DamagedFilesAreRefusedAndChangeNothing) {
    TBitmap bitmap({3, 3}, pf24bit);
    TBytes file = Saved(bitmap);
    // A single missing byte at the end must be enough for a refusal.
    file.pop_back();
    EXPECT_THROW(Load(bitmap, file), EStreamError);
    EXPECT_EQ(bitmap.Width(), 3);

    TIcon icon;
    // Here the kind of file is wrong, not just its length, which gives a different exception.
    EXPECT_THROW(Load(icon, file), EInvalidGraphic);
    TGIFImage gif;
    EXPECT_THROW(Load(gif, file), EInvalidGraphic);
    EXPECT_THROW(Load(gif, ToBytes(AsBytes("GIF89a"))), EInvalidGraphic);
}

TEST(Icon, LoadsTheSizeAskedForAndSavesOneMadeFromAHandle) {
    TIcon loaded;
    // The size must be set before loading, as it tells which size to load.
    loaded.SetSize(16, 16);
    loaded.LoadFromFile(SourcePath(L"resources/images/app.ico"));
    EXPECT_EQ(loaded.Size(), TSize(16, 16));

    TIcon copy;
    copy.SetHandle(loaded.Handle());
    // Saved finishes before Load begins, so copy can be read back from its own bytes.
    Load(copy, Saved(copy));
    TBitmap expected;
    TBitmap actual;
    expected.Assign(&loaded);
    actual.Assign(&copy);
    EXPECT_TRUE(actual.Equals(expected));
    // An empty bitmap of the same size has to differ, or the comparison above would prove nothing.
    EXPECT_FALSE(actual.Equals(TBitmap({16, 16}, pfDevice)));
}

// clang-format off
// One pixel: red for 80 ms, then blue for 160 ms.
const TBytes kBlinkingGif{
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 255, 0, 0, 0, 0, 255,
    0x21, 0xF9, 4, 0, 8, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0,
    0x21, 0xF9, 4, 0, 16, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 1, 0,
    0x3B};
// clang-format on

TEST(GifImage, PlaysItsFramesThroughItsPicture) {
    TGIFImage source;
    Load(source, kBlinkingGif);
    TPicture picture;
    picture.Assign(&source);
    auto& gif = dynamic_cast<TGIFImage&>(*picture.Graphic());
    gif.SetAnimationSpeed(5000);
    // The speed is a percentage and stops at 1000.
    EXPECT_EQ(gif.AnimationSpeed(), 1000);
    gif.SetAnimationSpeed(800);
    // The red frame's 80 ms at 800 percent become 10 ms; in the same way the blue frame's 160 ms
    // become 20 ms.
    EXPECT_EQ(gif.FrameDelay(), 10ms);

    TBitmap target({1, 1}, pf24bit);
    std::vector<TColor> shown;
    picture.OnChange = [&](TPersistent&) {
        target.Canvas().Draw(0, 0, gif);
        shown.push_back(target.Canvas().Pixel(0, 0));
        // Stops the animation from within its own event, once the third frame has been recorded.
        gif.SetAnimate(shown.size() < 3);
    };
    gif.SetAnimate(true);
    ASSERT_TRUE(WaitFor([&] { return !gif.Animate(); }));
    // Red is showing at the start, so the first change brings blue. The red after it shows that
    // the animation starts over at its end.
    EXPECT_EQ(shown, (std::vector{clBlue, clRed, clBlue}));
    EXPECT_EQ(gif.FrameDelay(), 20ms);
}

TEST(Graphics, LeakNoHandles) {
    const auto work = [] {
        TBitmap bitmap({8, 8}, pf8bit);
        bitmap.Canvas().Pen().SetColor(clRed);
        bitmap.Canvas().TextOut(0, 0, L"a");
        bitmap.SetPixelFormat(pf32bit);
        TPicture picture;
        picture.Assign(&bitmap);
        Load(*picture.Graphic(), Saved(bitmap));
        bitmap.Canvas().Draw(0, 0, *picture.Graphic());
    };
    // Runs once uncounted, so that objects kept after their first use are already in the count.
    work();
    const TGuiHandles before = CountGuiHandles();
    for (int i = 0; i < 1000; ++i)
        work();
    // All three counts must match exactly, so even one handle left over from the thousand rounds
    // fails the test.
    EXPECT_EQ(CountGuiHandles(), before);
}

} // namespace
} // namespace vexo
