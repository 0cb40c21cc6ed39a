#include "skin/controls/rd_label.h"

#include "skin/controls/cut_text_hint.h"
#include "ui/property.h"
#include "ui/win_control.h"

namespace vexo {

TRdLabel::TRdLabel(TComponent* owner) : TRdGraphicControl(owner) {
    ControlStyle().Exclude(TControlStyleFlag::csSetCaption);
    ControlStyle().Exclude(TControlStyleFlag::csOpaque);
    {
        const TScopedValue adjusting(FAdjusting, true);
        SetBounds(0, 0, 65, 17);
        SetAutoSize(true);
    }

    FTextBorder.OnChange = [this] { AdjustBounds(); };
    FBkgNormal.OnChange = [this](TPersistent&) { Invalidate(); };
    FBkgOption.OnChange = [this] {
        FBkgOption.AnswerMarginsRequest(FBkgNormal.Size());
        Invalidate();
    };
    Constraints().OnChange = [this, applyLimits = Constraints().OnChange](TPersistent& sender) {
        const TRect before = BoundsRect();
        if (!IsLoading()) {
            const TScopedValue adjusting(FAdjusting, true);
            applyLimits(sender);
            TakeSize(BoundsRect().Size(), before);
        }
        AdjustSize();
    };
}

const TPropertyTable& TRdLabel::Properties() const {
    using T = TRdLabel;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdLabel", TRdGraphicControl::Properties())
        .Add(L"Caption", &T::Caption, &T::SetCaption)
        .Add(L"AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true)
        .Add(L"Alignment", &T::Alignment, &T::SetAlignment)
        .Add(L"Layout", &T::Layout, &T::SetLayout)
        .Object(L"TextBorder", &T::TextBorder)
        .Add(L"WordWrap", &T::WordWrap, &T::SetWordWrap)
        .Add(L"WrapChar", &T::WrapChar, &T::SetWrapChar).Default(true)
        .Add(L"EllipsisPosition", &T::EllipsisPosition, &T::SetEllipsisPosition)
        .Add(L"ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar)
        .Reference(L"FocusControl", &T::FocusControl, &T::SetFocusControl)
        .Add(L"Transparent", &T::Transparent, &T::SetTransparent).Default(true)
        .Object(L"BkgNormal", &T::BkgNormal)
        .Object(L"BkgOption", &T::BkgOption)
        .Add(L"GlowSize", &T::GlowSize, &T::SetGlowSize)
        .Add(L"FontAntialiased", [](const T& label) { return label.Font().Antialiased(); },
             [](T& label, bool value) { label.Font().SetAntialiased(value); }).NotStored()
        .Add(L"FontHoverColor", &T::FontHoverColor).Default(clDefault)
        .Add(L"FontDownColor", &T::FontDownColor).Default(clDefault)
        .Add(L"FontDisabledColor", &T::FontDisabledColor, &T::SetFontDisabledColor).Default(clGrayText)
        .Add(L"AutoShowHint", &T::AutoShowHint, &T::SetAutoShowHint)
        .ReadOnly(L"FoundTextEllipsis", &T::FoundTextEllipsis)
        .ReadOnly(L"FoundTextWordBreak", &T::FoundTextWordBreak)
        .ReadOnly(L"FoundTextDrawLine", &T::FoundTextDrawLine)
        .Event(L"OnShowHint", &T::OnShowHint)
        .Event(L"OnPaintImage", &T::OnPaintImage)
        .Event(L"OnPaintEnd", &T::OnPaintEnd);
    // clang-format on
    return table;
}

void TRdLabel::SetName(std::wstring_view name) {
    const bool captionFollows = CaptionFollowsName();
    TRdGraphicControl::SetName(name);
    if (captionFollows)
        SetCaption(name);
}

void TRdLabel::AdjustSize() {
    TRdGraphicControl::AdjustSize();
    AdjustBounds();
}

void TRdLabel::SetFocusControl(TWinControl* control) {
    FFocusControl = control;
    if (control)
        FreeNotification(*control);
}

void TRdLabel::SetTransparent(bool transparent) {
    if (transparent)
        ControlStyle().Exclude(TControlStyleFlag::csOpaque);
    else
        ControlStyle().Include(TControlStyleFlag::csOpaque);
    Invalidate();
}

void TRdLabel::SetAutoShowHint(bool value) {
    FAutoShowHint = value;
    if (value)
        SetShowHint(true);
}

void TRdLabel::Loaded() {
    TRdGraphicControl::Loaded();
    AdjustSize();
}

void TRdLabel::Notification(TComponent& removed) {
    TRdGraphicControl::Notification(removed);
    if (&removed == FFocusControl)
        FFocusControl = nullptr;
}

void TRdLabel::TextChanged() {
    AdjustBounds();
}

void TRdLabel::FontChanged() {
    TRdGraphicControl::FontChanged();
    AdjustBounds();
}

void TRdLabel::AdjustBounds() {
    if (FAdjusting || IsLoading() || IsDestroying())
        return;
    if (AutoSize()) {
        const TScopedValue adjusting(FAdjusting, true);
        const TSize border(Width() - TextArea().Width(), Height() - TextArea().Height());
        const bool alignedWidth = Align() == TAlign::alTop || Align() == TAlign::alBottom;
        const bool alignedHeight = Align() == TAlign::alLeft || Align() == TAlign::alRight;
        const auto needed = [&](TSize outer, bool withEllipsis) {
            const TSize text = MeasureText(TSize(outer.cx - border.cx, outer.cy - border.cy), withEllipsis);
            return Constraints().Limits().Clamp(
                TSize(alignedWidth ? Width() : text.cx + border.cx, alignedHeight ? Height() : text.cy + border.cy));
        };
        // The whole text first; what the limits then leave no room for is cut.
        const int maxWidth = Constraints().MaxWidth();
        const TSize whole = needed({maxWidth != 0 ? maxWidth : Width(), Height()}, false);
        TakeSize(FEllipsisPosition == TEllipsisPosition::epNone ? whole : needed(whole, true), BoundsRect());
    }
    Invalidate();
}

void TRdLabel::TakeSize(TSize size, const TRect& before) {
    const bool keepsRight = Mirrored(FAlignment, BiDiMode()) == TAlignment::taRightJustify;
    const int spare = FLayout == TTextLayout::tlTop ? 0 : before.Height() - size.cy;
    SetBounds(keepsRight ? before.right - size.cx : before.left,
              before.top + (FLayout == TTextLayout::tlCenter ? spare / 2 : spare), size.cx, size.cy);
}

void TRdLabel::MouseEnter() {
    SetMouseState(true, FPressed);
    TRdGraphicControl::MouseEnter();
}

void TRdLabel::MouseLeave() {
    SetMouseState(false, false);
    TRdGraphicControl::MouseLeave();
}

void TRdLabel::MouseDown(TMouseButton button, TShiftState shift, TPoint point) {
    SetMouseState(FHover, FPressed || button == TMouseButton::mbLeft);
    TRdGraphicControl::MouseDown(button, shift, point);
}

void TRdLabel::MouseUp(TMouseButton button, TShiftState shift, TPoint point) {
    SetMouseState(FHover && ClientRect().Contains(point), false);
    TRdGraphicControl::MouseUp(button, shift, point);
}

void TRdLabel::SetMouseState(bool hover, bool pressed) {
    const TColor before = TextColor();
    FHover = hover;
    FPressed = pressed;
    if (TextColor() != before)
        Invalidate();
}

bool TRdLabel::HintShow(THintInfo& info) {
    if (FAutoShowHint)
        info.HintStr = CutTextHint(FoundTextEllipsis(), Hint(), GetLabelText());

    bool canShow = TRdGraphicControl::HintShow(info);
    OnShowHint(info.HintStr, canShow, info);
    return canShow;
}

bool TRdLabel::DialogChar(wchar_t key) {
    if (!FFocusControl || !Enabled() || !FShowAccelChar || !IsAccel(key, Caption()) || !FFocusControl->CanFocus())
        return false;
    FFocusControl->SetFocus();
    return true;
}

} // namespace vexo
