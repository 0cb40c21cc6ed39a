/*
 * Stretches a picture over a rectangle in nine pieces, so that its corners keep their size while
 * the edges and the middle are stretched or tiled. The public routines end in SuperStretchPaint,
 * or in the ordinary drawing of the canvas or graphic where a grid without pieces is sent there.
 * SuperStretchPaint has ChooseBlit wrap the graphic in a function that draws one part of it, and
 * PaintPieces calls that for the pieces that CutAxis has cut along both axes. That function refers
 * to the graphic without owning it, so the graphic must outlive the painting.
 */
#include "imaging/drawing/super_stretch.h"

#include "imaging/descriptor/rdg_image.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/pixel.h"
#include "imaging/png/png_image.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/device_context.h"

#include <algorithm>
#include <array>
#include <functional>

namespace vexo {
namespace {

using enum TSuperStretchMode;

// Smaller pieces would take too many calls to tile.
constexpr int kSmallestTile = 4;

// Draws a part of the picture stretched over a rectangle.
using TBlit = std::function<void(const TRect& target, const TRect& source)>;

struct TAxisMargins {
    int First = 0;
    int Last = 0;

    // Two large margins could overflow an int.
    std::int64_t Sum() const { return std::int64_t{First} + Last; }

    // Shares the room in proportion, and Last takes the rest, so that the sum is exact: 30 and 10
    // shrunk to 20 give 15 and 5. The sum must not be 0.
    TAxisMargins ShrunkTo(int room) const {
        const auto first = static_cast<int>(std::int64_t{First} * room / Sum());
        return {first, room - first};
    }
};

// The four edges of the three bands along one axis.
struct TCuts {
    std::array<int, 4> Source;
    std::array<int, 4> Target;
};

// Margins of 10 and 10 on a source of 50 cut it at 0, 10, 40, 50; a target of 200 that starts at 5
// is cut at 5, 15, 195, 205. Both sizes must be positive, which SuperStretchPaint checks.
TCuts CutAxis(TAxisMargins margins, TSuperStretchMode mode, int sourceSize, int targetStart, int targetSize) {
    TAxisMargins source{std::max(margins.First, 0), std::max(margins.Last, 0)};
    // At its own size the picture needs no cutting here: without margins the middle band is all of
    // it, drawn in one go.
    if (targetSize == sourceSize && (mode == sdmDefault || mode == sdmStretch))
        source = {};
    // One pixel is kept for the middle band, which would otherwise be a gap.
    if (source.Sum() > sourceSize)
        source = source.ShrunkTo(sourceSize - 1);
    // Corners keep their size unless the target is too small for them. In a target of 10, margins
    // of 10 and 10 become 5 and 5, and the middle band is empty.
    const TAxisMargins target = source.Sum() > targetSize ? source.ShrunkTo(targetSize) : source;
    const int targetEnd = targetStart + targetSize;
    return {{0, source.First, sourceSize - source.Last, sourceSize},
            {targetStart, targetStart + target.First, targetEnd - target.Last, targetEnd}};
}

// The last row and column are cut short. Only tiles that can be seen are drawn, however large the area.
void SuperStretchTile(HDC dc, const TBlit& blit, const TRect& area, const TRect& piece) {
    const TRect visible = area.Intersection(ClipBox(dc).value_or(area));
    if (visible.IsEmpty())
        return;
    // Steps back to the start of the tile that holds the first visible pixel. Counting from the
    // edge of the area keeps the pattern in place whatever the clip: with an area from 0, tiles of
    // 10 and a visible edge at 37, it starts at 30.
    const int firstX = visible.left - (visible.left - area.left) % piece.Width();
    const int firstY = visible.top - (visible.top - area.top) % piece.Height();
    for (int x = firstX; x < visible.right; x += piece.Width()) {
        for (int y = firstY; y < visible.bottom; y += piece.Height()) {
            const TRect tile = TRect(TPoint(x, y), piece.Size()).Intersection(area);
            // The source is cut to the size of the tile, so tiles are not scaled.
            blit(tile, TRect(piece.TopLeft(), tile.Size()));
        }
    }
}

void PaintPieces(HDC dc, const TBlit& blit, TSize picture, const TRect& rect, const TNineGrid& grid) {
    const TCuts columns = CutAxis({grid.Left, grid.Right}, grid.Mode, picture.cx, rect.left, rect.Width());
    const TCuts rows = CutAxis({grid.Top, grid.Bottom}, grid.Mode, picture.cy, rect.top, rect.Height());
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const TRect source(columns.Source[x], rows.Source[y], columns.Source[x + 1], rows.Source[y + 1]);
            const TRect target(columns.Target[x], rows.Target[y], columns.Target[x + 1], rows.Target[y + 1]);
            const bool centre = x == 1 && y == 1;
            const bool corner = x != 1 && y != 1;
            // Small margins or targets leave some pieces empty. A frame leaves its centre undrawn.
            if (source.IsEmpty() || target.IsEmpty() || (centre && grid.Mode == sdmFrame))
                continue;
            // Corners are not tiled. An edge just 3 pixels thick is stretched even if it is long,
            // as its smaller side counts.
            if (grid.Mode == sdmFill && !corner && std::min(source.Width(), source.Height()) >= kSmallestTile)
                SuperStretchTile(dc, blit, target, source);
            else
                blit(target, source);
        }
    }
}

TBlit BitmapBlit(BLENDFUNCTION blend, HDC dc, TBitmap& bitmap) {
    const bool hasAlpha = bitmap.PixelFormat() == TPixelFormat::pf32bit;
    // Done once, before any piece is drawn. The new alpha format stays with the caller's bitmap
    // after the painting.
    if (hasAlpha && bitmap.AlphaFormat() == TAlphaFormat::afIgnored)
        bitmap.SetAlphaFormat(TAlphaFormat::afDefined);
    return [=, &bitmap](const TRect& to, const TRect& from) {
        const auto copy = [&](auto routine, auto last) {
            routine(dc, to.left, to.top, to.Width(), to.Height(), bitmap.Canvas().Handle(), from.left, from.top,
                    from.Width(), from.Height(), last);
        };
        // Alpha is tested first, so a 32-bit bitmap is blended even if it is also marked as
        // transparent.
        if (hasAlpha)
            copy(GdiAlphaBlend, blend);
        else if (bitmap.Transparent())
            copy(GdiTransparentBlt, Rd_ColorToRGB(bitmap.TransparentColor()));
        else
            copy(StretchBlt, DWORD{SRCCOPY});
    };
}

// Empty for a graphic that cannot draw a part of itself.
TBlit ChooseBlit(BLENDFUNCTION blend, HDC dc, TGraphic& graphic) {
    const std::uint8_t opacity = blend.SourceConstantAlpha;
    if (const auto* png = dynamic_cast<const TPngImage*>(&graphic)) {
        // The opacity asked for and the picture's own multiply, so two halves make about a
        // quarter.
        const TDrawOptions options{.Opacity = Product(opacity, png->AlphaBlendValue()), .GrayMode = png->GrayMode()};
        return [=](const TRect& target, const TRect& source) { png->DrawToDC(dc, target, source, options); };
    }
    if (auto* rdg = dynamic_cast<TRdgImage*>(&graphic)) {
        const TDrawOptions options{.Opacity = Product(opacity, OpacityOfAlpha(rdg->AlphaBlendValue()))};
        return [=](const TRect& target, const TRect& source) { rdg->DrawToDC(dc, target, source, options); };
    }
    auto* bitmap = dynamic_cast<TBitmap*>(&graphic);
    return bitmap ? BitmapBlit(blend, dc, *bitmap) : nullptr;
}

// Beyond the null check, this gives CutAxis a source size of at least 1.
bool HasPixels(const TGraphic* graphic) {
    return graphic && graphic->Width() > 0 && graphic->Height() > 0;
}

// ChooseBlit has no way to draw other kinds of graphic, so they are first copied into a bitmap.
// The copy lives until the painting is over.
void PaintAnyGraphic(HDC dc, TGraphic& graphic, const TRect& rect, const TNineGrid& grid) {
    if (dynamic_cast<TRdGraphic*>(&graphic) || dynamic_cast<TBitmap*>(&graphic)) {
        SuperStretchPaint(SourceOver(kOpaque), dc, graphic, rect, grid);
        return;
    }
    TBitmap bitmap;
    bitmap.Assign(&graphic);
    SuperStretchPaint(SourceOver(kOpaque), dc, bitmap, rect, grid);
}

} // namespace

void DrawSuperStretch(TCanvas& canvas, TGraphic* graphic, const TRect& rect, const TDesignRect& design) {
    if (!HasPixels(graphic))
        return;
    if (design.Grid().HasPieces()) {
        PaintAnyGraphic(canvas.Handle(), *graphic, rect, design.Grid());
        // The pieces were painted on the bare handle, so the canvas has to be told.
        canvas.Changed();
    } else {
        canvas.StretchDraw(rect, *graphic);
    }
}

void DrawSuperStretch(HDC dc, TGraphic* graphic, const TRect& rect, const TDesignRect& design) {
    if (!dc)
        return;
    // Declared before the canvas and so destroyed after it: the state of the DC is restored once
    // the canvas is done with it.
    const TSavedDC saved(dc);
    TCanvas canvas(dc);
    DrawSuperStretch(canvas, graphic, rect, design);
}

void DrawSuperStretchEx(BLENDFUNCTION blend, TCanvas& canvas, TGraphic* graphic, const TRect& rect,
                        const TDesignRect& design) {
    // An opacity of 0 would leave nothing to see, so the canvas is not reported as changed either.
    if (!HasPixels(graphic) || blend.SourceConstantAlpha == 0)
        return;
    if (design.Grid().HasPieces())
        SuperStretchPaint(blend, canvas.Handle(), *graphic, rect, design.Grid());
    else if (blend.SourceConstantAlpha == kOpaque)
        graphic->Draw(canvas, rect);
    else
        graphic->DrawTransparent(canvas, rect, blend.SourceConstantAlpha);
    canvas.Changed();
}

// The grid is not tested for pieces here. Margins of 0 simply leave the middle band as the whole
// picture.
void DrawSuperStretchEx(BLENDFUNCTION blend, HDC dc, TGraphic* graphic, const TRect& rect, const TDesignRect& design) {
    if (graphic)
        SuperStretchPaint(blend, dc, *graphic, rect, design.Grid());
}

void SuperStretchPaint(BLENDFUNCTION blend, HDC dc, TGraphic& graphic, const TRect& rect, const TNineGrid& grid) {
    // The divisions in CutAxis and the tiling rely on a rectangle and a picture that are not
    // empty.
    if (!dc || blend.SourceConstantAlpha == 0 || rect.IsEmpty() || !HasPixels(&graphic))
        return;
    // An empty function means a graphic that cannot draw a part of itself, and nothing is painted.
    if (const TBlit blit = ChooseBlit(blend, dc, graphic))
        PaintPieces(dc, blit, graphic.Size(), rect, grid);
}

} // namespace vexo
