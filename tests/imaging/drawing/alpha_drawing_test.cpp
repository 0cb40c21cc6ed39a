// These call Windows' routines by their own names, and so go through the patched imports. Pixels are 0xAABBGGRR.

#include "../png/png_aids.h"
#include "support/ui_aids.h"

#include "imaging/drawing/dc_registry.h"
#include "imaging/startup.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/icon.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace vexo::png_aids {
namespace {

constexpr int kSide = 40;
constexpr TRect kWhole(0, 0, kSide, kSide);
// The right and bottom edges are outside, so the box covers 20 x 20 = 400 pixels and its outline 4
// * 20 - 4 = 76. The counts below rest on these two numbers.
constexpr TRect kBox(10, 10, 30, 30);
// Translucent, with no channel above the alpha of 0x40, as premultiplied pixels require.
constexpr std::uint32_t kGround = 0x40102030;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0xFFFF0000;
// The top byte is the opacity and the red is not yet multiplied by it. Drawn on an empty ground it
// becomes 0x80000080.
constexpr TColor kHalfRed{0x800000FF};

class AlphaDrawing : public testing::Test {
protected:
    AlphaDrawing() { Reset(kGround); }

    // Makes a new picture, so a DC or a canvas taken before the call must not be used after it.
    // Pens, brushes and other settings of the old canvas are gone too.
    void Reset(std::uint32_t ground) {
        Picture = PictureOf(kSide, kSide, TColors(kSide * kSide, ground));
        Picture->SetAlphaMode(TAlphaMode::Premultiplied);
        Canvas().Font().SetName(L"Segoe UI");
        Canvas().Font().SetHeight(-24);
    }

    TCanvas& Canvas() { return Picture->Canvas(); }
    HDC DC() { return Canvas().Handle(); }
    std::uint32_t At(int x, int y) const { return Picture->GetPixel(x, y); }
    int Count(std::uint32_t pixel) const { return static_cast<int>(std::ranges::count(ColorsOf(*Picture), pixel)); }

    // The set is sorted and alpha is the highest byte, so the last shade is one of the most
    // opaque.
    std::set<std::uint32_t> Shades() const {
        const TColors all = ColorsOf(*Picture);
        return {all.begin(), all.end()};
    }

    void UseTools(TColor pen, TColor brush) {
        Canvas().Pen().SetColor(pen);
        Canvas().Brush().SetColor(brush);
    }

    // Must stand before Picture: the startup is then done before a picture exists, and undone
    // after the picture is gone.
    TImagingStartup Imaging;
    TPngImagePtr Picture;
};

TEST_F(AlphaDrawing, OnlyThePicturesOwnDCsKeepAlpha) {
    // A picture in device mode is still found by its DC but keeps no alpha, which is why owner and
    // alpha are expected apart.
    const auto device = PictureOf(1, 1);
    device->SetAlphaMode(TAlphaMode::Device);
    TBitmap deep({1, 1}, TPixelFormat::pf32bit);
    TBitmap plain({1, 1}, TPixelFormat::pf24bit);
    const TWindowDC screen;
    const struct {
        HDC DC;
        const TPngImage* Owner;
        bool KeepsAlpha;
        bool IsDIB32;
    } cases[] = {
        {DC(), Picture.get(), true, true},
        {device->Canvas().Handle(), device.get(), false, true},
        {deep.Canvas().Handle(), nullptr, false, true},
        {plain.Canvas().Handle(), nullptr, false, false},
        {screen.Handle(), nullptr, false, false},
        {nullptr, nullptr, false, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(&entry - cases);
        EXPECT_EQ(FindPngOfDC(entry.DC), entry.Owner);
        EXPECT_EQ(IsPngAlphaDC(entry.DC), entry.KeepsAlpha);
        EXPECT_EQ(IsDIB32DC(entry.DC), entry.IsDIB32);
    }
}

// Each drawing is made twice, on the picture and on a 24-bit bitmap that GDI handles by itself,
// and the two are compared pixel by pixel.
TEST_F(AlphaDrawing, OpaqueDrawingIsWhatGdiDrawsAndLeavesTheRestAlone) {
    TBitmap source({20, 20}, TPixelFormat::pf24bit);
    TBitmap small({5, 5}, TPixelFormat::pf24bit);
    small.Canvas().Brush().SetColor(clWhite);
    small.Canvas().FillRect({0, 0, 5, 5});
    const HDC smallDC = small.Canvas().Handle();
    const TGdiHandle<HBRUSH> hatch(CreateHatchBrush(HS_CROSS, clRed));
    const TPoint corners[] = {{10, 10}, {29, 12}, {12, 29}};
    const std::function<void(TCanvas&)> drawings[] = {
        [](TCanvas& c) { c.FillRect(kBox); },
        [](TCanvas& c) { c.FrameRect(kBox); },
        [](TCanvas& c) { c.Rectangle(kBox); },
        [](TCanvas& c) {
            c.Brush().SetStyle(TBrushStyle::bsClear);
            c.Rectangle(kBox);
        },
        [](TCanvas& c) { c.Ellipse(kBox); },
        [](TCanvas& c) { c.RoundRect(kBox, 8, 8); },
        [](TCanvas& c) { c.SetPixel(20, 20, clWhite); },
        [](TCanvas& c) { c.LineTo(29, 10); },
        [&](TCanvas& c) { c.Polyline(corners); },
        [&](TCanvas& c) {
            c.CopyRect(kBox, source.Canvas(), {0, 0, 5, 5});
        },
        [&](TCanvas& c) { BitBlt(c.Handle(), 10, 10, 20, 20, source.Canvas().Handle(), 0, 0, SRCCOPY); },
        [](TCanvas& c) { BitBlt(c.Handle(), 10, 10, 20, 20, nullptr, 0, 0, BLACKNESS); },
        [](TCanvas& c) { BitBlt(c.Handle(), 10, 10, 20, 20, nullptr, 0, 0, WHITENESS); },
        [](TCanvas& c) { BitBlt(c.Handle(), 10, 10, 20, 20, nullptr, 0, 0, DSTINVERT); },
        // Where the source ends, GDI leaves the rest of the area alone.
        [&](TCanvas& c) { BitBlt(c.Handle(), 10, 10, 20, 20, smallDC, -2, 1, SRCCOPY); },
        [&](TCanvas& c) { BitBlt(c.Handle(), 10, 10, 20, 20, smallDC, 1, 0, SRCINVERT); },
        [&](TCanvas& c) { StretchBlt(c.Handle(), 10, 10, 20, 20, smallDC, 0, 0, 10, 10, SRCCOPY); },
        [&](TCanvas& c) { StretchBlt(c.Handle(), 10, 10, 20, 20, smallDC, -5, 0, 10, 10, 0); },
        [](TCanvas& c) { FillRect(c.Handle(), &kBox, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1)); },
        [&](TCanvas& c) {
            // Leaves the gaps between the hatch lines undrawn, so the ground must keep its alpha
            // there.
            SetBkMode(c.Handle(), TRANSPARENT);
            FillRect(c.Handle(), &kBox, hatch.Get());
        },
        [](TCanvas& c) {
            // DrawEdge takes a rectangle it may change, so it gets a copy of the constant.
            TRect box = kBox;
            DrawEdge(c.Handle(), &box, EDGE_RAISED, BF_RECT);
        },
        [](TCanvas& c) {
            TRect box = kBox;
            DrawFrameControl(c.Handle(), &box, DFC_BUTTON, DFCS_BUTTONPUSH);
        },
        [](TCanvas& c) {
            TRect box = kBox;
            DrawFrameControl(c.Handle(), &box, DFC_BUTTON, DFCS_BUTTONRADIO);
        },
    };
    for (const auto& draw : drawings) {
        SCOPED_TRACE(&draw - drawings);
        Reset(kGround);
        TBitmap plain({kSide, kSide}, TPixelFormat::pf24bit);
        plain.Canvas().Brush().SetColor(ToColor(RgbOf(kGround)));
        plain.Canvas().FillRect(kWhole);
        for (TCanvas* canvas : {&Canvas(), &plain.Canvas()}) {
            // Puts the canvas back as it was at the end of each round, with its origin and
            // clipping.
            const TSavedCanvas saved(*canvas);
            canvas->Pen().SetColor(clBlue);
            canvas->Pen().SetWidth(3);
            canvas->Brush().SetColor(clRed);
            // A moved origin and a clip that cuts off the right of the box show whether the
            // drawing code heeds both. The box now starts at 13, 8.
            MoveWindowOrg(canvas->Handle(), 3, -2);
            ClipTo(canvas->Handle(), {0, 0, 27, kSide});
            // LineTo starts from here; the other drawings don't need it.
            canvas->MoveTo(10, 29);
            draw(*canvas);
        }

        int wrong = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            const std::uint32_t color = plain.Canvas().Pixel(i % kSide, i / kSide);
            // Where the bitmap still has the ground's colour, the picture must have kept its alpha
            // of 0x40. Anywhere else GDI's colour is expected with full opacity, so red has to be
            // 0xFF0000FF.
            wrong += At(i % kSide, i / kSide) != (color == RgbOf(kGround) ? kGround : color | 0xFF000000);
        }
        EXPECT_EQ(wrong, 0);
        // A drawing that does nothing would pass the comparison, so something must have changed.
        EXPECT_LT(Count(kGround), kSide * kSide);
    }
}

TEST_F(AlphaDrawing, FillsGoByTheBrush) {
    const struct {
        TColor Brush;
        std::uint32_t Ground;
        std::uint32_t Expected;
    } cases[] = {{clBlue, 0, kBlue}, {kHalfRed, 0, 0x80000080}, {kHalfRed, kBlue, 0xFF7F0080}, {clNone, kBlue, kBlue}};
    for (const auto& [brush, ground, expected] : cases) {
        Reset(ground);
        Canvas().Brush().SetColor(brush);
        Canvas().FillRect(kBox);
        EXPECT_EQ(At(10, 10), expected);
        EXPECT_EQ(At(30, 30), ground);
    }

    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().FillRect(kBox);
    // Unlike clNone, a clear brush wipes the box to transparent: the ground was blue before.
    EXPECT_EQ(Count(0), 400);

    Reset(0);
    Canvas().Brush().SetColor(kHalfRed);
    Canvas().FrameRect(kBox);
    // The frame is one pixel wide, and its corners are blended once, not twice.
    EXPECT_EQ(Count(0x80000080), 76);
    EXPECT_EQ(At(11, 11), 0U);
}

TEST_F(AlphaDrawing, OtherDCsAreLeftToGdiExceptForClNone) {
    Picture->SetAlphaMode(TAlphaMode::Device);
    Canvas().Brush().SetColor(clRed);
    Canvas().FillRect(kBox);
    Canvas().Brush().SetColor(clNone);
    // Even here the patched call steps in for clNone: it reports success and leaves the red of the
    // fill before.
    EXPECT_EQ(FillRect(DC(), &kBox, Canvas().Brush().Handle()), 1);
    // GDI writes a zero into the alpha byte, so the pixel equals the bare colour.
    EXPECT_EQ(At(10, 10), clRed);

    TBitmap source({1, 1}, TPixelFormat::pf24bit);
    StretchBlt(DC(), 0, 0, 2, 2, source.Canvas().Handle(), 0, 0, 1, 1, 0);
    EXPECT_EQ(At(1, 1), 0xFFFFFFFF);
}

TEST_F(AlphaDrawing, PenAndBrushHaveTheirOwnOpacities) {
    Reset(0);
    UseTools(clBlue, kHalfRed);
    Canvas().Ellipse(kBox);
    EXPECT_EQ(At(20, 20), 0x80000080);
    EXPECT_EQ(At(10, 20), kBlue);
    // No fourth shade may turn up, as it would if the brush were blended under the outline.
    EXPECT_EQ(Shades(), (std::set<std::uint32_t>{0, 0x80000080, kBlue}));

    // Only the outline of a hollow rectangle is blended.
    Reset(kBlue);
    Canvas().Pen().SetColor(kHalfRed);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().Rectangle(kBox);
    EXPECT_EQ(At(10, 20), 0xFF7F0080);
    EXPECT_EQ(At(29, 29), 0xFF7F0080);
    EXPECT_EQ(Count(0xFF7F0080), 76);
    // The inside stays as it was, unlike with FillRect, where a clear brush wipes the area.
    EXPECT_EQ(Count(kBlue), kSide * kSide - 76);

    Reset(0);
    Canvas().Pen().SetColor(kHalfRed);
    Canvas().MoveTo(10, 0);
    Canvas().LineTo(0, 10);
    // The line runs where x + y is 10, so it meets 7, 3 and passes by 3, 3.
    EXPECT_EQ(At(7, 3), 0x80000080);
    EXPECT_EQ(At(3, 3), 0U);
    TPoint position;
    GetCurrentPositionEx(DC(), &position);
    // The line is drawn by other means than GDI's own, yet the DC's position must move to its end
    // as GDI would have it.
    EXPECT_EQ(position, TPoint(0, 10));
}

TEST_F(AlphaDrawing, AShapeWithoutColoursClearsAndANotPenInverts) {
    UseTools(clNone, clNone);
    Canvas().Rectangle(kBox);
    // With neither pen nor brush colour the box becomes transparent, not left alone.
    EXPECT_EQ(At(20, 20), 0U);
    EXPECT_EQ(At(9, 9), kGround);

    Reset(kGround);
    Canvas().Pen().SetMode(TPenMode::pmNot);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().Rectangle(kBox);
    // Each channel is inverted, 0x10 to 0xEF, 0x20 to 0xDF and 0x30 to 0xCF, and the result is
    // opaque.
    EXPECT_EQ(Count(0xFFEFDFCF), 76);
    EXPECT_EQ(Count(kGround), kSide * kSide - 76);
}

TEST_F(AlphaDrawing, TextCoversAsMuchAsItsInkAndLeavesNoHoles) {
    const std::function<void()> drawings[] = {
        [&] { TextOutW(DC(), 5, 2, L"Hg", 2); },
        [&] { Canvas().TextOut(5, 2, L"Hg"); },
        [&] {
            // The point now means the middle of the baseline. The setting goes with the picture at
            // the next Reset.
            SetTextAlign(DC(), TA_CENTER | TA_BASELINE);
            Canvas().TextOut(20, 28, L"Hg");
        },
        [&] { Canvas().TextRect(kWhole, L"Hg", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE); },
        [&] { Canvas().TextRect(kWhole, L"H H H H", DT_WORDBREAK | DT_END_ELLIPSIS); },
        [&] { Canvas().TextRect(kWhole, L"HIHHHHHH", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS); },
        [&] {
            // The box is far smaller than the text, which must run over its edges because of
            // DT_NOCLIP.
            Canvas().TextRect({18, 18, 22, 22}, L"Hg", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        },
    };
    for (const auto& draw : drawings) {
        for (const std::uint8_t quality : {DEFAULT_QUALITY, ANTIALIASED_QUALITY}) {
            // An empty ground shows the alpha that text brings along, and an opaque one shows
            // whether text punches holes.
            for (const std::uint32_t ground : {0U, kBlue}) {
                SCOPED_TRACE(testing::Message() << &draw - drawings << " " << +quality << " " << ground);
                Reset(ground);
                Canvas().Font().SetQuality(quality);
                Canvas().Font().SetColor(clRed);
                Canvas().Brush().SetStyle(TBrushStyle::bsClear);
                draw();
                EXPECT_GT(Count(kRed), 10);
                // More than half of the picture must stay untouched, which a filled box behind the
                // text would not allow.
                EXPECT_GT(Count(ground), kSide * kSide / 2);
                // On blue each pixel stays opaque. On an empty ground red text has as much alpha
                // as red, such as 0x40000040 at a smoothed edge.
                for (const std::uint32_t pixel : Shades())
                    EXPECT_EQ(pixel >> 24, ground ? 255 : pixel & 0xFF);
            }
        }
    }
}

TEST_F(AlphaDrawing, TextAndItsBackgroundMayBeTranslucent) {
    Reset(0);
    Canvas().Font().SetColor(kHalfRed);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().TextOut(5, 2, L"H");
    // Full ink gives just the half opacity of the font's colour, and nothing may be more opaque.
    EXPECT_EQ(*Shades().rbegin(), 0x80000080);

    Reset(0);
    Canvas().Brush().SetColor(kHalfRed);
    EXPECT_FALSE(Canvas().MeasureText(kWhole, L"H", 0).IsEmpty());
    // Measuring must not paint, though the brush has a colour that would show.
    EXPECT_EQ(Count(0), kSide * kSide);
    Canvas().TextRect(kBox, L"'", 0);
    // The corner lies away from the small apostrophe, so it shows that the background fills the
    // whole box.
    EXPECT_EQ(At(29, 29), 0x80000080);
    EXPECT_EQ(Count(0), kSide * kSide - 400);
    // The DC must be handed back with its background mode unchanged.
    EXPECT_EQ(GetBkMode(DC()), OPAQUE);
}

TEST_F(AlphaDrawing, IconsAndListImagesKeepTheirMasks) {
    // 16 x 16, with the upper half masked out and the lower half blue.
    TBytes mask(2 * 16, 0);
    // The mask has one bit for a pixel and so two bytes for a row. A set bit lets the ground
    // through, here for the upper eight rows.
    std::fill_n(mask.begin(), 2 * 8, 0xFF);
    // Icon colours have blue in the lowest byte, the reverse of the picture's pixels, so 0x0000FF
    // is blue here.
    std::vector<std::uint32_t> colors(16 * 16, 0x0000FF);
    std::fill_n(colors.begin(), 16 * 8, 0);
    const TIconHandle icon(CreateIcon(nullptr, 16, 16, 1, 32, mask.data(), reinterpret_cast<BYTE*>(colors.data())));

    DrawIconEx(DC(), 4, 4, icon.Get(), 0, 0, 0, nullptr, DI_NORMAL);
    const TColors expected = ColorsOf(*Picture);
    // The icon starts at row 4 and its visible half eight rows further down, with 16 x 8 = 128
    // pixels.
    EXPECT_EQ(At(4, 12), kBlue);
    EXPECT_EQ(Count(kBlue), 128);
    EXPECT_EQ(Count(kGround), kSide * kSide - 128);

    Reset(kGround);
    const TUniqueHandle<HIMAGELIST, ImageList_Destroy> list(ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    ImageList_AddIcon(list.Get(), icon.Get());
    ImageList_DrawEx(list.Get(), 0, DC(), 4, 4, 0, 0, CLR_NONE, CLR_NONE, ILD_NORMAL);
    // The image list must give the very picture that the icon gave, down to the alpha of the
    // ground.
    EXPECT_EQ(ColorsOf(*Picture), expected);
}

TEST_F(AlphaDrawing, LeaksNoHandles) {
    const auto draw = [&](int round) {
        // Each round takes new colours, so a pen or brush kept from the round before can't hide a
        // leak.
        UseTools(ToColor(round), ToColor(kHalfRed + round * 0x100));
        Canvas().Ellipse(kBox);
        Canvas().FrameRect(kBox);
        Canvas().LineTo(round % kSide, 5);
        Canvas().TextOut(0, 0, L"H");
    };
    // The first round comes before the count, so handles that are made once and then kept are not
    // taken for leaks.
    draw(0);
    const TGuiHandles before = CountGuiHandles();
    for (int round = 1; round <= 1000; ++round)
        draw(round);
    // With 1000 rounds, even one handle lost in each would show clearly.
    EXPECT_EQ(CountGuiHandles(), before);
}

} // namespace
} // namespace vexo::png_aids
