/*
 * Answers a skinned window's paint messages from two cached images and applies scale, blur, gray
 * and alpha on the way to the target. A TComposition serves one paint: DrawTo first renews the
 * stale parts of the cache, then copies the background if the target lacks it, then draws the
 * content over it. The cache lives in the skin's TCompositorState; invalidation clears its valid
 * flags and widens DirtyRect, and Refresh settles both. The message hook has to run before the
 * control handles a message, so that the siblings hear of a move while the window is still at its
 * old place.
 */
#include "skin/binding/compositor.h"

#include "base/scope.h"
#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/real_gdi.h"
#include "imaging/png/scratch_images.h"
#include "skin/binding/invalidation.h"
#include "skin/binding/layer_surface.h"
#include "skin/binding/parent_background.h"
#include "skin/binding/skinned_control.h"
#include "ui/graphics/buffered_paint.h"
#include "ui/graphics/device_context.h"

#include <uxtheme.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vexo {
namespace {

constexpr int kUnscaled = TRdSkinClassDraw::kUnscaled;
// All of a window, whatever size it has or is about to take.
constexpr TRect kAnyWindowArea(0, 0, INT_MAX, INT_MAX);

// A need of 300 gives 500 and a need of 900 gives 1200, since a third of the length outweighs the
// fixed 200 from about 600 on. Counting the current length too keeps an image that grows in one
// direction from shrinking in the other.
int LengthWithRoom(int current, int needed) {
    constexpr int kLeastRoom = 200;
    return std::max(current, needed + std::max(kLeastRoom, needed / 3));
}

// Grows in large steps, so that a resize by the mouse seldom allocates. True when the content was lost.
bool MakeRoom(TPngImagePtr& image, TSize size) {
    const TSize current = image ? image->Size() : TSize();
    if (image && current.cx >= size.cx && current.cy >= size.cy)
        return false;
    const TSize roomy(LengthWithRoom(current.cx, size.cx), LengthWithRoom(current.cy, size.cy));
    image = NewLayerImage(roomy);
    return true;
}

// Pixel for pixel, with the alpha.
void CopyArea(HDC target, HDC source, const TRect& area) {
    RealGdi().BitBlt(target, area.left, area.top, area.Width(), area.Height(), source, area.left, area.top, SRCCOPY);
}

HDC DCOf(TPngImage& image) {
    return image.Canvas().Handle();
}

void ClipAndClear(HDC dc, const TRect& area) {
    ClipTo(dc, area);
    RasterOperation(dc, area, BLACKNESS);
}

// What a target holds before the control is drawn on it.
enum class TGround { Nothing, Background };

// One paint of one control.
class TComposition : TPinned {
public:
    // Merging is ruled out for a scaled or translucent control, whose background would otherwise
    // be scaled or faded along with the content. The initializers of FMerged and FBlursBackground
    // read members declared before them, so the order of the declarations matters.
    TComposition(TWinControl& control, TRdSkinClass& skin)
        : FControl(control), FState(skin.Compositor()), FEffects(skin.Draw()), FWindow(control.BoundsRect().Size()),
          FContent(control.ClientRect()), FSeeThrough(FState.AlphaComposition && control.Parent()),
          FMerged(FSeeThrough && FEffects.MergeBkg() && FEffects.DrawAlpha() == kOpaque && !IsScaled()),
          FBlursBackground(FSeeThrough && FEffects.DrawBkgBlur() > 0) {}

    void DrawTo(HDC target, const TRect& area, TGround ground);

private:
    bool IsScaled() const { return FEffects.DrawScale() != kUnscaled; }
    TRect ShownRect() const { return Scaled(FContent, FEffects.DrawScale()); }
    TPngImage& Background() const { return FBlursBackground ? *FState.BlurredBackground : *FState.Background; }

    void Refresh(bool withBackground);
    void CaptureBackground(const TRect& area);
    void BlurBackground();
    void PaintContent(const TRect& area);
    void DrawContent(HDC target, const TRect& area, TGround ground);

    TWinControl& FControl;
    TCompositorState& FState;
    const TRdSkinClassDraw& FEffects;
    const TRect FWindow;
    const TRect FContent;
    const bool FSeeThrough;
    // The control paints on its background, so that the effects apply to both.
    const bool FMerged;
    const bool FBlursBackground;
};

void TComposition::DrawTo(HDC target, const TRect& area, TGround ground) {
    if (FWindow.IsEmpty() || FContent.IsEmpty())
        return;
    // A target that already holds the background gets no copy, unless it has to be shown blurred.
    // When merged, the content image brings the background along.
    const bool drawsBackground = FSeeThrough && !FMerged && (ground == TGround::Nothing || FBlursBackground);
    Refresh(drawsBackground || FMerged);
    if (drawsBackground)
        CopyArea(target, DCOf(Background()), area.Intersection(FWindow));
    DrawContent(target, area, ground);
}

// Outside DirtyRect both images are right. All is marked fresh before anything is painted, since painting may
// invalidate again.
void TComposition::Refresh(bool withBackground) {
    const bool lostContent = MakeRoom(FState.BackBuffer, FContent.Size());
    const bool lostBackground = withBackground && MakeRoom(FState.Background, FWindow.Size());
    const bool capture = withBackground && (lostBackground || !FState.BackgroundValid);
    // A merged content image contains the background, so a new capture makes the content stale as
    // well.
    const bool repaint = lostContent || !FState.BackBufferValid || (capture && FMerged);
    // A new image has nothing worth keeping, and an empty DirtyRect beside a cleared flag does not
    // tell what is stale, so both mean a full renewal.
    const bool whole = lostContent || lostBackground || IsScaled() || FState.DirtyRect.IsEmpty();
    const TRect dirty = whole ? FWindow.Union(FContent) : FState.DirtyRect;

    FState.BackBufferValid = true;
    FState.BackgroundValid = FState.BackgroundValid || capture;
    // A paint that did without the background keeps its stale area on record. Otherwise a later
    // small change would have just that small part captured, with old pixels left around it.
    if (FState.BackgroundValid || !FSeeThrough)
        FState.DirtyRect = {};

    if (capture)
        CaptureBackground(dirty.Intersection(FWindow));
    if (capture && FBlursBackground)
        BlurBackground();
    if (repaint)
        PaintContent(dirty.Intersection(FContent));
}

void TComposition::CaptureBackground(const TRect& area) {
    // A paint in the middle of this one may replace the image.
    const TPngImagePtr image = FState.Background;
    const HDC dc = DCOf(*image);
    const TSavedDC saved(dc);
    ClipAndClear(dc, area);
    PaintParentBackground(FControl, dc);

    // GDI leaves the alpha of what it draws at zero, so the capture is made opaque. On a layer
    // surface with alpha composition the alpha belongs to the form's image and is kept.
    const TLayerSurface* layer = LayerSurfaceOf(FControl);
    if (!layer || !layer->LayerSkin().Compositor().AlphaComposition)
        RepairDCAlpha(dc, area, TAlphaRepair::ForceOpaque);
}

// Blurs a copy, so that Background stays sharp: a later partial capture goes into it, and pixels
// already blurred would be blurred again. The blur is confined to where the scaled content
// appears.
void TComposition::BlurBackground() {
    MakeRoom(FState.BlurredBackground, FWindow.Size());
    CopyArea(DCOf(*FState.BlurredBackground), DCOf(*FState.Background), FWindow);
    FState.BlurredBackground->Blur(FEffects.DrawBkgBlur(), ShownRect().Intersection(FWindow));
}

void TComposition::PaintContent(const TRect& area) {
    const TPngImagePtr image = FState.BackBuffer;
    const HDC dc = DCOf(*image);
    const TSavedDC saved(dc);
    ClipAndClear(dc, area);
    if (FMerged)
        CopyArea(dc, DCOf(Background()), area);
    // Without alpha composition the control must cover everything itself, so it erases first. With
    // it, whatever PaintHandler leaves out stays as cleared, or as the merged background.
    if (!FState.AlphaComposition)
        FControl.EraseInto(dc);
    FControl.PaintHandler(dc);
}

void TComposition::DrawContent(HDC target, const TRect& area, TGround ground) {
    TPngImagePtr image = FState.BackBuffer;
    if (ground == TGround::Nothing && !FState.AlphaComposition && FEffects.IsPlain())
        return CopyArea(target, DCOf(*image), area.Intersection(FContent));

    // The blur goes into a scratch image, since BackBuffer must stay sharp for later partial
    // repaints. The whole content is taken because pixels outside the area bleed into it.
    if (FEffects.DrawBlur() > 0) {
        image = NewScratchImage(FContent.Size(), TAlphaMode::Premultiplied);
        CopyArea(DCOf(*image), DCOf(*FState.BackBuffer), FContent);
        image->Blur(FEffects.DrawBlur(), FContent);
    }
    // A scaled control is drawn whole, and the target's clipping limits what arrives: at 50 per
    // cent a client area of 200 by 100 fills 100 by 50. Unscaled, the area itself is enough.
    const TRect source = IsScaled() ? FContent : area.Intersection(FContent);
    image->DrawToDC(target, IsScaled() ? ShownRect() : source, source,
                    {.Opacity = static_cast<std::uint8_t>(FEffects.DrawAlpha()),
                     .GrayMode = FEffects.DrawGray(),
                     .SmoothFilter = FEffects.SmoothFilter()});
}

// The desktop compositor looks at the alpha of a window on glass, and only its own buffers carry that through.
bool PaintThroughThemeBuffer(TComposition& composition, HDC window, const TRect& area, bool makeOpaque) {
    if (!IsDesktopComposed())
        return false;
    BP_PAINTPARAMS params{.cbSize = sizeof params, .dwFlags = BPPF_ERASE, .prcExclude = {}, .pBlendFunction = {}};
    HDC dc = nullptr;
    const HPAINTBUFFER buffer = BeginBufferedPaint(window, &area, BPBF_TOPDOWNDIB, &params, &dc);
    // The caller then falls back to a memory DC of its own.
    if (!buffer)
        return false;
    // TRUE copies the buffer to the window on leaving the function, which is after the alpha has
    // been set below.
    const TScopeExit end([&] { EndBufferedPaint(buffer, TRUE); });
    composition.DrawTo(dc, area, TGround::Nothing);
    if (makeOpaque)
        BufferedPaintSetAlpha(buffer, &area, kOpaque);
    return true;
}

void PaintOnScreen(TComposition& composition, TWinControl& control) {
    const TWindowPaint paint(control.WindowHandle());
    const TRect area = paint.Area();
    if (area.IsEmpty() || PaintThroughThemeBuffer(composition, paint.DC(), area, control.Parent() != nullptr))
        return;
    const TMemoryDC buffer(paint.DC(), area.Size());
    // The buffer is just as large as the area, so the origin is shifted to let everything be drawn
    // in window coordinates. For an area that starts at 40, 30, that point lands on the buffer's
    // first pixel.
    MoveWindowOrg(buffer.Handle(), -area.left, -area.top);
    composition.DrawTo(buffer.Handle(), area, TGround::Nothing);
    CopyArea(paint.DC(), buffer.Handle(), area);
}

void WindowPosChanged(TWinControl& control, const WINDOWPOS& position, TRdSkinClass& skin) {
    // Showing or hiding a window changes what others see through it or behind it, whatever its
    // place, so all of them are told and both images are dropped.
    if (position.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) {
        MarkAllStale(skin);
        SkinInvalidateRect(control.WindowHandle(), nullptr, TSkinSpread::All);
    } else if (control.Parent() ? ChangesPlace(position) : !(position.flags & SWP_NOSIZE)) {
        // With a parent, another place or order can change what lies behind the control. Without
        // one, a mere move leaves the images right, and just a new size counts.
        control.Invalidate();
    }
}

} // namespace

void SkinCompositePaint(TWinControl& control, TMessage& message, TRdSkinClass& skin) {
    // While this flag is set, IsPainting in the invalidation code is true, which keeps a change
    // reported during the paint from forcing another one at once.
    const TScopedMember painting(control.ControlState(), TControlStateFlag::csCustomPaint);
    TComposition composition(control, skin);
    if (const HDC dc = message.DC()) {
        // A DC without a clip box is taken to want the whole window.
        const TRect area = ClipBox(dc).value_or(TRect(control.BoundsRect().Size()));
        composition.DrawTo(dc, area, message.Msg == WM_PAINT ? TGround::Background : TGround::Nothing);
    } else if (control.HandleAllocated()) {
        PaintOnScreen(composition, control);
    }
}

void SkinMessageHook(TWinControl& control, TMessage& message, TRdSkinClass& skin) {
    if (message.Msg == WM_WINDOWPOSCHANGING) {
        // The last chance to tell the windows that show it where it is now.
        if (ChangesPlace(message.Data<WINDOWPOS>()))
            SkinInvalidateRect(control.WindowHandle(), nullptr, TSkinSpread::Siblings);
    } else if (message.Msg == WM_WINDOWPOSCHANGED) {
        WindowPosChanged(control, message.Data<WINDOWPOS>(), skin);
    } else if (IsMouseMessage(message.Msg)) {
        // The control works in its unscaled layout: at 200 per cent a click at 100, 60 reaches it
        // as 50, 30.
        if (!control.IsDesigning() || message.Msg == WM_MOUSEMOVE || message.Msg == WM_LBUTTONDOWN)
            message.SetPoint(Unscaled(message.Point(), skin.Draw().DrawScale()));
    }
}

void MarkAllStale(TRdSkinClass& skin) {
    TCompositorState& state = skin.Compositor();
    state.BackBufferValid = false;
    state.BackgroundValid = false;
    // The size need not be known here, as Refresh cuts the area down to the images' real bounds.
    state.DirtyRect = kAnyWindowArea;
}

TRdSkinClass* FindCompositedSkin(TControl& control) {
    TRdSkinClass* skin = control.IsWindowed() ? FindSkinClass(control) : nullptr;
    // Having a BackBuffer is what marks the skin of a composited window; a skin without one gives
    // null.
    return skin && skin->Compositor().BackBuffer ? skin : nullptr;
}

bool IsSeeThrough(TControl& control) {
    const TRdSkinClass* skin = FindCompositedSkin(control);
    return skin && skin->Compositor().AlphaComposition && control.Parent();
}

TPoint Scaled(TPoint point, int scale) {
    return {MulDiv(point.x, scale, kUnscaled), MulDiv(point.y, scale, kUnscaled)};
}

// Scales the corners and not the size, so that rectangles that touch still touch after rounding.
// At 150 per cent the edges 1 and 3 become 2 and 5, and a neighbour that begins at 3 begins at 5
// too.
TRect Scaled(const TRect& rect, int scale) {
    const TPoint start = Scaled(rect.TopLeft(), scale);
    const TPoint end = Scaled(rect.BottomRight(), scale);
    return TRect(start.x, start.y, end.x, end.y);
}

// The scale must not be 0, for which MulDiv returns -1.
TPoint Unscaled(TPoint point, int scale) {
    return {MulDiv(point.x, kUnscaled, scale), MulDiv(point.y, kUnscaled, scale)};
}

} // namespace vexo
