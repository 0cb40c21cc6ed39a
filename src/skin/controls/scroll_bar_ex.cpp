#include "skin/controls/scroll_bar_ex.h"

#include "ui/screen.h"
#include "ui/win_control.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vexo {
namespace {

constexpr int kLargestStep = 32767;

int SaneLength(int length, int screen) {
    return length < 0 || length > 2 * screen ? 0 : length;
}

} // namespace

TRdScrollBarEx::TRdScrollBarEx(TComponent* owner, TWinControl* host) : TRdGraphicControl(owner), FHost(host) {
    AllSkin().SetTypeName(L"TRdScrollBar");
    SetColor(clNone);
    StoreBounds({0, 0, SystemButtonSize().cx, 121});
    TControl::SetAutoSize(true);
    FRepeatTimer.SetEnabled(false);
    FRepeatTimer.SetOnTimer([this] { RepeatTick(); });
}

void TRdScrollBarEx::Loaded() {
    TRdGraphicControl::Loaded();
    FRange = FRange.Normalized();
    LooksChanged();
}

void TRdScrollBarEx::SetBounds(int left, int top, int width, int height) {
    TRdGraphicControl::SetBounds(left, top, SaneLength(width, TScreen::Width()), SaneLength(height, TScreen::Height()));
}

void TRdScrollBarEx::SetAutoSize(bool autoSize) {
    TRdGraphicControl::SetAutoSize(autoSize);
    LooksChanged();
}

void TRdScrollBarEx::SetKind(TScrollBarKind value) {
    if (std::exchange(FKind, value) != value)
        LooksChanged();
}

void TRdScrollBarEx::Switch(bool& field, bool value) {
    if (std::exchange(field, value) != value)
        LooksChanged();
}

void TRdScrollBarEx::LooksChanged() {
    if (IsLoading())
        return;
    FHost ? FHost->AdjustSize() : AdjustSize();
    if (FAutoHide || !FRange.CanScroll())
        UpdateEnabled();
    Invalidate();
}

void TRdScrollBarEx::SetMin(int value) {
    ChangeRange({IsReading() ? value : std::min(value, Max()), Max(), PageSize(), Position()});
}

void TRdScrollBarEx::SetMax(int value) {
    ChangeRange({Min(), value, PageSize(), Position()});
}

void TRdScrollBarEx::SetPageSize(int value) {
    if (value >= 0)
        ChangeRange({Min(), Max(), value, Position()});
}

void TRdScrollBarEx::SetPosition(int value) {
    ChangeRange({Min(), Max(), PageSize(), value});
}

void TRdScrollBarEx::ChangeRange(const TScrollRange& range) {
    // A form may give the four in any order.
    if (IsLoading()) {
        FRange = range;
        return;
    }
    const TScrollRange before = std::exchange(FRange, range.Normalized());
    if (FRange == before)
        return;
    if (Min() != before.Min || Max() != before.Max || PageSize() != before.PageSize)
        UpdateEnabled();
    Invalidate();
    if (Position() != before.Position)
        DoChange();
}

void TRdScrollBarEx::SetScrollParams(const TScrollRange& range, TUpdate update) {
    const TScrollRange before = std::exchange(FRange, range.Normalized());
    if (update == TUpdate::None)
        return;
    UpdateEnabled();
    if (FRange != before)
        update == TUpdate::Repaint ? Repaint() : Invalidate();
}

bool TRdScrollBarEx::ScrollBy(TScrollMode mode, bool startChange, TIScrollCode code, int amount) {
    const std::int64_t distance = amount;
    return ScrollTo(FRange.Clamp(Position() + (mode == TScrollMode::smDec ? -distance : distance)), startChange, code);
}

bool TRdScrollBarEx::ScrollTo(int position, bool startChange, TIScrollCode code) {
    const std::int64_t change = std::int64_t{position} - std::exchange(FRange.Position, position);
    if (change == 0)
        return false;
    Invalidate();
    OnScroll(*this, startChange, code, change > 0 ? TScrollMode::smAdd : TScrollMode::smDec,
             static_cast<int>(std::clamp<std::int64_t>(change, INT32_MIN, INT32_MAX)));
    DoChange();
    return true;
}

void TRdScrollBarEx::SetSmallChange(int value) {
    FSmallChange = std::clamp(value, 0, kLargestStep);
}

void TRdScrollBarEx::SetLargeChange(int value) {
    FLargeChange = std::clamp(value, 0, kLargestStep);
}

void TRdScrollBarEx::UpdateEnabled() {
    if (IsDesigning() && !IsSubComponent())
        return;
    SetEnabled(FRange.CanScroll());
    UpdateVisible();
}

void TRdScrollBarEx::UpdateVisible() {
    if (FAutoHide && !(Parent() && Parent()->IsDestroying()))
        SetVisible(Enabled());
}

void TRdScrollBarEx::VisibleChanged() {
    TRdGraphicControl::VisibleChanged();
    if (FHost)
        FHost->SetVisible(Visible());
}

void TRdScrollBarEx::EnabledChanged() {
    TRdGraphicControl::EnabledChanged();
    if (!Enabled()) {
        ReleasePart();
        FHotPart = TScrollBarPos::spNone;
    }
    UpdateVisible();
    OnEnabledChange(*this);
    if (FHost)
        FHost->SetEnabled(Enabled());
}

} // namespace vexo
