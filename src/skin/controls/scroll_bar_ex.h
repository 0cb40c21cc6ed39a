#pragma once

#include "imaging/rd_timer.h"
#include "skin/controls/rd_graphic_control.h"
#include "skin/controls/scroll_bar_images.h"
#include "skin/controls/scroll_range.h"

#include <chrono>
#include <string_view>

namespace vexo {

enum class TScrollBarKind { sbHorizontal, sbVertical };
// Left and right also mean top and bottom; spTrack is the thumb.
enum class TScrollBarPos { spNone, spLeftBtn, spRightBtn, spTrack, spLeftSpace, spRightSpace };
enum class TScrollMode { smAdd, smDec };
enum class TIScrollCode { LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3, Track = 5, WheelUp = 20, WheelDown = 36 };
// bsUp is under the mouse, bsExclusive at rest.
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

constexpr std::wstring_view EnumNames(TScrollBarKind) {
    return L"sbHorizontal sbVertical";
}

// Whether it is the first change of a press, its cause, its direction, and by how much the position grew.
using TScrollEvent = TEvent<TPersistent&, bool, TIScrollCode, TScrollMode, int>;
// The last argument is set by a handler that wants the usual drawing too.
using TScrollDrawEvent = TEvent<TCanvas&, TScrollBarPos, const TRect&, TButtonState, bool&>;

// A scroll bar without a window, drawn from pictures. TRdScrollBar gives it a window.
class TRdScrollBarEx : public TRdGraphicControl {
public:
    // The host is the windowed scroll bar that it fills, and that shares its size, Visible and Enabled.
    explicit TRdScrollBarEx(TComponent* owner, TWinControl* host = nullptr);

    const TPropertyTable& Properties() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetAutoSize(bool autoSize) override;
    void MouseLeave() override;

    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind value);
    TRdScrollBarImages& AllSkinImage() { return FImages; }
    // Without both button pictures there are no buttons.
    bool AutoArrow() const { return FAutoArrow; }
    void SetAutoArrow(bool value) { Switch(FAutoArrow, value); }
    bool AllowArrow() const { return FAllowArrow; }
    void SetAllowArrow(bool value) { Switch(FAllowArrow, value); }
    // Visible follows Enabled, which in turn tells whether there is anything to scroll.
    bool AutoHide() const { return FAutoHide; }
    void SetAutoHide(bool value) { Switch(FAutoHide, value); }
    // Pictures keep their own thickness, in the middle of the bar.
    bool AutoCenter() const { return FAutoCenter; }
    void SetAutoCenter(bool value) { Switch(FAutoCenter, value); }

    int Min() const { return FRange.Min; }
    void SetMin(int value);
    int Max() const { return FRange.Max; }
    void SetMax(int value);
    int PageSize() const { return FRange.PageSize; }
    void SetPageSize(int value);
    int Position() const { return FRange.Position; }
    void SetPosition(int value);
    // All four at once, without OnChange.
    enum class TUpdate { None, Invalidate, Repaint };
    void SetScrollParams(const TScrollRange& range, TUpdate update = TUpdate::Invalidate);
    // Moves it as the user would; true when the position changed.
    bool ScrollBy(TScrollMode mode, bool startChange, TIScrollCode code, int amount);

    // 0 has the range decide; the steps are what then holds.
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int value);
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int value);
    int SmallStep() const { return FSmallChange != 0 ? FSmallChange : FRange.SmallStep(); }
    int LargeStep() const { return FLargeChange != 0 ? FLargeChange : FRange.LargeStep(); }

    // Empty for a part that is not there.
    TRect PartRect(TScrollBarPos part) const;
    TScrollBarPos PartAt(TPoint point) const;
    TButtonState PartState(TScrollBarPos part) const;
    // With AutoSize, gives a size the thickness of the pictures.
    void FitThickness(TSize& size) const;

    // The milliseconds for which a part is held before its step repeats.
    int WaitInterval = kDefaultWaitInterval;
    // Calls OnDrawControl once more after the usual drawing.
    bool OwnerDraw = false;

    TScrollEvent OnScroll;
    TNotifyEvent OnChange;
    // The button has been released after a change.
    TNotifyEvent OnTrackEnd;
    TNotifyEvent OnEnabledChange;
    TScrollDrawEvent OnDrawControl;
    TNotifyEvent OnPaintEnd;

protected:
    void Loaded() override;
    void CanAutoSize(TSize& size) override { FitThickness(size); }
    void VisibleChanged() override;
    void EnabledChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint point) override;
    void MouseMove(TShiftState shift, TPoint point) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint point) override;
    void Paint() override;

    virtual void DoChange() { OnChange(*this); }
    virtual void DrawPart(TScrollBarPos part);

private:
    friend class TRdScrollBarImages;

    static constexpr int kDefaultWaitInterval = 500;

    // Places along the bar, in pixels from its start.
    struct TLayout {
        int TrackStart, TrackEnd;
        int ThumbStart, ThumbLength;

        int Room() const { return TrackEnd - TrackStart - ThumbLength; }
    };

    void Switch(bool& field, bool value);
    void LooksChanged();
    void ChangeRange(const TScrollRange& range);
    void UpdateEnabled();
    void UpdateVisible();
    bool ScrollTo(int position, bool startChange, TIScrollCode code);

    // scroll_bar_layout.cpp. All geometry is that of a vertical bar; Turned converts to and from the real one.
    bool IsVertical() const { return FKind == TScrollBarKind::sbVertical; }
    TPoint Turned(TPoint point) const { return IsVertical() ? point : TPoint(point.y, point.x); }
    TSize Turned(TSize size) const { return IsVertical() ? size : TSize(size.cy, size.cx); }
    TSize Extent() const { return Turned(BoundsRect().Size()); }
    int LengthOf(const TPicture& picture) const { return Turned(picture.Size()).cy; }
    TRect Band(int start, int end, const TPicture* centered = nullptr) const;
    TSize SystemButtonSize() const;
    TSize ButtonSize(const TPicture& picture) const;
    TLayout Layout() const;
    int HeldOffset(const TLayout& layout) const;

    // scroll_bar_mouse.cpp
    void SetHotPart(TScrollBarPos part);
    void Step();
    void StartRepeat(std::chrono::milliseconds interval);
    void RepeatTick();
    void DragThumb();
    void ReleasePart();

    // scroll_bar_paint.cpp
    void DrawBackground();
    void DrawButton(TScrollBarPos part, const TRect& area, TButtonState state);
    void DrawThumb(TButtonState state);
    void DrawDefaultThumb(const TRect& area, TButtonState state);

    TWinControl* FHost;
    TScrollBarKind FKind = TScrollBarKind::sbVertical;
    TRdScrollBarImages FImages{*this};
    bool FAutoArrow = true;
    bool FAllowArrow = true;
    bool FAutoHide = false;
    bool FAutoCenter = true;
    TScrollRange FRange;
    int FSmallChange = 0;
    int FLargeChange = 0;

    TScrollBarPos FHotPart = TScrollBarPos::spNone;
    TScrollBarPos FPressedPart = TScrollBarPos::spNone;
    TPoint FMouse;
    // How far from its start the thumb was taken hold of.
    int FGrip = 0;
    int FPositionAtPress = 0;
    bool FStartChange = false;
    TRdTimer FRepeatTimer;
};

// Fills a scroll bar with its colour: not at all for clNone, and with its parent's for clBackground and clDefault.
void FillScrollBar(const TControl& bar, TCanvas& canvas);

} // namespace vexo
