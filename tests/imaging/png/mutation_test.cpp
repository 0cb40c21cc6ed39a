/*
 * Loads mutated PNG files and then draws, copies and converts whatever the load left behind, with
 * random rectangles and options. The mutator supplies both the files and the drawing choices, so
 * the order of its calls decides what a round does. The two grounds, a plain bitmap and a 32-bit
 * picture, are shared by all rounds and take turns.
 */
#include "png_aids.h"

#include "base/exception.h"
#include "support/base_mutator.h"
#include "support/imaging_png_crcs.h"
#include "ui/graphics/bitmap.h"

#include <gtest/gtest.h>

namespace vexo::png_aids {
namespace {

constexpr int kRounds = 2000;
constexpr TRect kGround(0, 0, 16, 16);

TRect AnyRect(TMutator& mutator) {
    // The edges are drawn independently and can lie outside the ground on either side, so a
    // rectangle may be empty or turned round.
    const auto edge = [&] { return mutator.Below(28) - 6; };
    return {edge(), edge(), edge(), edge()};
}

void Use(TPngImage& picture, TCanvas& canvas, TMutator& mutator) {
    const TDrawOptions options{.Opacity = static_cast<std::uint8_t>(mutator.Below(2) ? kOpaque : 100),
                               .GrayMode = mutator.Below(4) == 0,
                               .SmoothFilter = static_cast<TPngSmoothFilter>(mutator.Below(3))};
    picture.Draw(canvas, kGround);
    picture.DrawEx(canvas, AnyRect(mutator), AnyRect(mutator), options);
    picture.DrawEx(canvas, TRect(0, 0, picture.Width(), picture.Height()),
                   TRect(0, 0, picture.Width(), picture.Height()), options);
    // For an empty picture this asks for pixel (-1, -1), which must not throw either.
    picture.GetPixel(picture.Width() - 1, picture.Height() - 1);

    TPngImage copy;
    copy.Assign(&picture);
    if (copy.ConvertTo32())
        copy.Draw(canvas, kGround);
}

// A picture is refused when it is loaded, if at all: painting must not throw, even what a failed load left behind.
TEST(PngMutation, WhateverLoadsCanBeDrawnCopiedAndSaved) {
    TMutator mutator(L"png");
    TBitmap bitmap;
    bitmap.SetSize(kGround.Width(), kGround.Height());
    const TPngImagePtr translucent = PictureOf(kGround.Width(), kGround.Height());
    int loaded = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // A chunk with a wrong CRC is ignored, so with the checksums left broken the mutated data
        // would not reach the code that parses it.
        TMemoryStream file(WithRightCrcs(mutator.Next()));
        TPngImage picture;
        const bool loads = Guarded([&] { picture.LoadFromStream(file); });
        // The shift binds tighter than the comparison, so pictures of more than 65,536 pixels are
        // passed over. They don't add to the count below.
        if (picture.Width() * picture.Height() > 1 << 16)
            continue;
        // This runs after a failed load as well, because the picture object can still be painted
        // then.
        ASSERT_NO_THROW(Use(picture, round % 2 ? bitmap.Canvas() : translucent->Canvas(), mutator));
        if (loads && !picture.Empty()) {
            ++loaded;
            ASSERT_EQ(Loaded(Saved(picture))->Width(), picture.Width());
        }
    }
    // More than 500 of the 2000 files must load, or the rounds would mainly exercise refusals.
    EXPECT_GT(loaded, kRounds / 4);
}

} // namespace
} // namespace vexo::png_aids
