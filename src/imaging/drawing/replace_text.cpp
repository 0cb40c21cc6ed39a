/*
 * Puts text on a PNG canvas in the opacity of its colour. TextOut goes through ExtTextOut and
 * DrawText through DrawTextEx; these two work out where the text will land and hand CompositeText
 * that place, a clip and a callback with the real call. CompositeText blends the background
 * itself, then either turns the darkness of black glyphs into alpha or draws directly and repairs
 * the alpha. Meanwhile it changes the text colour and background mode of the DC, and restores both
 * at the end.
 */
#include "imaging/drawing/replacements.h"

#include "base/scope.h"
#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/compositing.h"
#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/drawing/real_gdi.h"
#include "ui/graphics/device_context.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace vexo {
namespace {

// A count of -1 means text that ends in a null, so for 1 and -1 the first character decides. A
// rectangle matters only if it clips, and then it must be visible and not empty.
bool TextNeedsDrawing(HDC dc, const wchar_t* text, int count, const RECT* rect, bool noClip) {
    if (!text || !(count > 1 || ((count == 1 || count == -1) && text[0] != 0)))
        return false;
    return !rect || noClip || (RectVisible(dc, rect) && !IsRectEmpty(rect));
}

// Tells which quality the font asks for; ClearType and default quality give false.
bool IsAntialiased(HDC dc) {
    const auto font = DescribeObject<LOGFONTW>(GetCurrentObject(dc, OBJ_FONT));
    return font && font->lfQuality == ANTIALIASED_QUALITY;
}

// The text is drawn in black, and how dark a pixel gets is how much of the real colour it takes.
bool CompositeCoverage(HDC dc, const TRect& box, COLORREF color, const TGdiDrawing& draw) {
    const bool antialiased = IsAntialiased(dc);
    // The colour is still black on return; CompositeText restores it.
    SetTextColor(dc, clBlack);
    return CompositeInk(dc, box, draw, [&](TBgra drawn) {
        // Antialiased lightness is squared, so 128 becomes about 64 and half-covered pixels take
        // more of the colour. Otherwise the channels may differ, as with ClearType, and their grey
        // counts.
        const std::uint8_t lightness = antialiased ? Premultiply(drawn.Red, drawn.Red) : Grayed(drawn).Red;
        return Premultiplied(WithAlpha(ColorToPixel(color), Premultiply(kOpaque - lightness, OpacityOfRgb(color))));
    });
}

// `place` is where the text will be; `clip` is what Windows will cut it to, if anything.
bool CompositeText(HDC dc, const TRect& place, const std::optional<TRect>& clip, const TGdiDrawing& draw) {
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc, &metrics))
        return false;
    // Glyphs reach beyond their cells.
    const TRect roomy = place.Inflated(metrics.tmAveCharWidth / 2 + 1, std::max<int>(metrics.tmExternalLeading, 1));
    const TRect box = roomy.Intersection(clip.value_or(roomy));

    const COLORREF color = GetTextColor(dc);
    // In opaque mode GDI would draw the background of the cells as part of the ink, so it is
    // blended separately below.
    const int backgroundMode = SetBkMode(dc, TRANSPARENT);
    const TScopeExit restore([&] {
        SetTextColor(dc, color);
        SetBkMode(dc, backgroundMode);
    });
    // Fills the cells of the text without the margin for overhanging glyphs. This has to come
    // before the text, and before IsBoxOpaque looks at the result.
    if (backgroundMode == OPAQUE && GetBkColor(dc) != clNone)
        BlendColor(dc, place.Intersection(box), GetBkColor(dc));

    if (OpacityOfRgb(color) != kOpaque || IsAntialiased(dc) || !IsBoxOpaque(dc, box))
        return CompositeCoverage(dc, box, color, draw);
    SetTextColor(dc, RgbOf(color));
    const bool drawn = draw();
    // The box was opaque before the text was drawn, so forcing all of it opaque costs no pixel its
    // alpha.
    RepairDCAlpha(dc, box, TAlphaRepair::ForceOpaque);
    return drawn;
}

// With an extent 40 wide, an x of 100 becomes 80 for TA_CENTER and 60 for TA_RIGHT.
TRect PlaceAtPoint(HDC dc, TPoint point, TSize extent) {
    const UINT alignment = GetTextAlign(dc);
    if (alignment & TA_UPDATECP)
        GetCurrentPositionEx(dc, &point);

    // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the wider flag
    // is tested first and in full.
    if ((alignment & TA_CENTER) == TA_CENTER)
        point.x -= extent.cx / 2;
    else if (alignment & TA_RIGHT)
        point.x -= extent.cx;

    TEXTMETRICW metrics{};
    if ((alignment & TA_BASELINE) == TA_BASELINE && GetTextMetricsW(dc, &metrics))
        point.y -= metrics.tmAscent;
    else if (alignment & TA_BOTTOM)
        point.y -= extent.cy;
    return {point, extent};
}

TRect PlaceInRect(HDC dc, const wchar_t* text, int count, const TRect& rect, UINT format, LPDRAWTEXTPARAMS parameters) {
    constexpr UINT kPlacing = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM;
    constexpr UINT kShortening = DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS | DT_MODIFYSTRING;
    // Without these flags the text starts at the top left and is cut to the rectangle, which then
    // serves as its place.
    if ((format & (kPlacing | DT_SINGLELINE | DT_NOCLIP)) == 0)
        return rect;

    TRect block = rect;
    // DT_CALCRECT measures without drawing. Leaving out DT_MODIFYSTRING keeps the text, whose
    // const is cast away, from being written to.
    RealGdi().DrawTextExW(dc, const_cast<wchar_t*>(text), count, &block,
                          (format & ~(kPlacing | kShortening)) | DT_CALCRECT, parameters);

    const int freeX = rect.Width() - block.Width();
    // Windows honours DT_VCENTER and DT_BOTTOM only for a single line.
    const int freeY = format & DT_SINGLELINE ? rect.Height() - block.Height() : 0;
    // In a rectangle of 100 by 20, a centred line of 60 by 16 moves by 20 and 2. Text wider than
    // the rectangle gives a negative share and sticks out on both sides.
    const auto share = [&](int free, UINT centred, UINT atEnd) {
        return format & centred ? free / 2 : (format & atEnd ? free : 0);
    };
    return block.Moved(share(freeX, DT_CENTER, DT_RIGHT), share(freeY, DT_VCENTER, DT_BOTTOM));
}

} // namespace

BOOL WINAPI Rd_TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
    // A negative count would become a huge UINT in the call below.
    if (count <= 0 || !IsPngAlphaDC(dc))
        return RealGdi().TextOutW(dc, x, y, text, count);
    return Rd_ExtTextOutW(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL WINAPI Rd_ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                           const INT* advances) {
    // Holds the options by reference: the early return draws with them as given, the later call
    // without ETO_OPAQUE.
    const auto draw = [&] { return RealGdi().ExtTextOutW(dc, x, y, options, rect, text, count, advances); };
    const bool clipped = rect && (options & ETO_CLIPPED) != 0;
    if (!IsPngAlphaDC(dc) || !TextNeedsDrawing(dc, text, static_cast<int>(count), rect, !clipped))
        return draw();

    if (rect && (options & ETO_OPAQUE) != 0 && GetBkColor(dc) != clNone)
        BlendColor(dc, *rect, GetBkColor(dc));
    options &= ~ETO_OPAQUE;

    TSize extent;
    GetTextExtentPoint32W(dc, text, static_cast<int>(count), &extent);
    // Given advances replace the font's own widths: 8, 8 and 10 make 26.
    if (advances)
        extent.cx = std::accumulate(advances, advances + count, 0);
    return CompositeText(dc, PlaceAtPoint(dc, {x, y}, extent), clipped ? std::optional<TRect>(*rect) : std::nullopt,
                         draw);
}

int WINAPI Rd_DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    if (!IsPngAlphaDC(dc))
        return RealGdi().DrawTextW(dc, text, count, rect, format);
    return Rd_DrawTextExW(dc, const_cast<wchar_t*>(text), count, rect, format, nullptr);
}

int WINAPI Rd_DrawTextExW(HDC dc, LPWSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS parameters) {
    // CompositeText reports just success, so the callback stores the height here. It stays 0,
    // which means failure, if the callback does not run.
    int height = 0;
    const auto draw = [&] { return (height = RealGdi().DrawTextExW(dc, text, count, rect, format, parameters)) != 0; };
    const bool noClip = (format & DT_NOCLIP) != 0;
    if ((format & DT_CALCRECT) != 0 || !rect || !IsPngAlphaDC(dc) || !TextNeedsDrawing(dc, text, count, rect, noClip)) {
        draw();
    } else {
        CompositeText(dc, PlaceInRect(dc, text, count, *rect, format, parameters),
                      noClip ? std::nullopt : std::optional<TRect>(*rect), draw);
    }
    return height;
}

} // namespace vexo
