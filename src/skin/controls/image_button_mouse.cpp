#include "skin/controls/image_button.h"

#include "imaging/drawing/super_stretch.h"
#include "imaging/png/scratch_images.h"
#include "skin/controls/cut_text_hint.h"
#include "ui/application.h"

namespace vexo {
namespace {

constexpr int kFirstFadeStep = 80;
constexpr int kLastFadeStep = 220;
constexpr int kFadeStride = 10;

bool IsSolidAt(TRdGraphic& mask, TPoint point) {
    constexpr std::uint32_t kColorBits = 0xFFFFFF;
    // A mask that is cut from a larger picture has pixels beyond its own edges.
    if (!TRect(mask.Size()).Contains(point))
        return false;
    if ((static_cast<std::uint32_t>(mask.GetPixel(point.x, point.y)) & kColorBits) == 0)
        return false;
    const std::span<const std::uint8_t> alphas = mask.AlphaScanline(point.y);
    if (!alphas.empty())
        return alphas[point.x] != 0;
    const auto* png = dynamic_cast<const TPngImage*>(&mask);
    return !png || png->BitsPerPixel() != 32 ||
           static_cast<std::uint32_t>(png->GetPixel(point.x, point.y)) > kColorBits;
}

} // namespace

void TRdImageButton::WndProc(TMessage& message) {
    // Click is told no position, and comes before MouseUp.
    if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONUP || message.Msg == WM_LBUTTONDBLCLK)
        FButtonPoint = message.Point();
    TRdGraphicControl::WndProc(message);
}

bool TRdImageButton::AcceptsMouseAt(TPoint point) {
    return TRdGraphicControl::AcceptsMouseAt(point) && IsInRange(point);
}

bool TRdImageButton::IsInRange(TPoint point) {
    auto* range = dynamic_cast<TRdGraphic*>(FImageRange.Graphic());
    if (!range || range->Empty() || ClientRect().IsEmpty())
        return true;
    if (FImageOption.Empty())
        return IsSolidAt(*range, point);

    if (!FHitMask || FHitMask->Size() != ClientRect().Size()) {
        FHitMask = NewPngImage(TPngColorType::Rgb, 8, ClientRect().Size(), {.WithHandle = true}, false);
        DrawSuperStretch(FHitMask->Canvas(), range, ClientRect(), FImageOption);
    }
    return IsSolidAt(*FHitMask, point);
}

TRdImageButton::TPart TRdImageButton::PartAt(TPoint point) const {
    if (FLayout.ShowCheckBox && CheckBoxRect().Contains(point))
        return TPart::CheckBox;
    return IconRect().Contains(point) ? TPart::Icon : TPart::Face;
}

void TRdImageButton::MouseEnter() {
    if (!FHover && FDrawState != TDrawState::Selected) {
        StartFade(TFade::In);
        Restyle(FHover, true);
    }
    Restyle(FCheckBoxHover, FLayout.ShowCheckBox && CheckBoxFullClick);
    if (Enabled() && IconFullClick && FIconState == TIconState::Normal)
        Restyle(FIconState, TIconState::Hover);
    TRdGraphicControl::MouseEnter();
}

void TRdImageButton::MouseLeave() {
    if (FHover)
        StartFade(TFade::Out);
    TrackPart(TPart::Face);
    Restyle(FHover, false);
    Restyle(FCheckBoxHover, false);
    if (FIconState == TIconState::Hover)
        Restyle(FIconState, TIconState::Normal);
    Release();
    TRdGraphicControl::MouseLeave();
}

void TRdImageButton::MouseMove(TShiftState shift, TPoint point) {
    const TPart part = PartAt(point);
    TrackPart(part);
    Restyle(FCheckBoxHover,
            part == TPart::CheckBox || (FLayout.ShowCheckBox && CheckBoxFullClick && ClientRect().Contains(point)));

    if (!IsLocked() && (FIconState == TIconState::Normal || FIconState == TIconState::Hover)) {
        if (part == TPart::Icon)
            Restyle(FIconState, TIconState::Hover);
        else if (!IconFullClick)
            Restyle(FIconState, TIconState::Normal);
    }
    TRdGraphicControl::MouseMove(shift, point);
}

// The icon and the check box may each have a cursor and a hint of their own.
void TRdImageButton::TrackPart(TPart part) {
    const TPart old = std::exchange(FPartUnderMouse, part);
    if (old == part)
        return;

    const auto hasHint = [&](TPart p) {
        return p != TPart::Face && !(p == TPart::Icon ? IconHint : CheckBoxHint).empty();
    };
    if (ShowHint() && (hasHint(old) || hasHint(part)))
        Application().Hints().CancelHint();

    if (const std::optional<TCursor> own = std::exchange(FSavedCursor, std::nullopt))
        SetCursor(*own);
    const TCursor cursor = part == TPart::Icon ? IconCursor : CheckBoxCursor;
    if (part != TPart::Face && cursor != TCursor::crDefault && !(part == TPart::Icon && IsLocked())) {
        FSavedCursor = Cursor();
        SetCursor(cursor);
    }
}

void TRdImageButton::MouseDown(TMouseButton button, TShiftState shift, TPoint point) {
    const bool left = button == TMouseButton::mbLeft;
    const TPart part = left ? PartAt(point) : TPart::Face;
    const bool onBox = part == TPart::CheckBox;
    if (onBox || (left && FLayout.ShowCheckBox && CheckBoxFullClick && part == TPart::Face))
        ToggleByMouse(onBox);

    const bool pressesIcon =
        left && !onBox && !IsLocked() && (part == TPart::Icon || IconFullClick) && FIconState != TIconState::Selected;
    if (pressesIcon)
        Restyle(FIconState, TIconState::Down);

    // A check box or an icon that is a button of its own keeps the press to itself.
    const bool partKeepsPress = (onBox && !CheckBoxFullClick) || (pressesIcon && !IconFullClick);
    if (!partKeepsPress && shift.Contains(TShiftFlag::ssDouble) &&
        ControlStyle().Contains(TControlStyleFlag::csClickEvents))
        TRdGraphicControl::DblClick();
    TRdGraphicControl::MouseDown(button, shift, point);
    if (left && !onBox && !partKeepsPress && FDrawState == TDrawState::Normal)
        SetDrawState(TDrawState::Down);
}

void TRdImageButton::ToggleByMouse(bool onBox) {
    if (!ControlStyle().Contains(TControlStyleFlag::csClickEvents))
        return;
    const TCheckBoxState before = FCheckState;
    try {
        CheckBoxBeforeClick(*this);
        Restyle(FCheckState, Checked() ? TCheckBoxState::cbUnchecked : TCheckBoxState::cbChecked);
        if (onBox && !CheckBoxFullClick)
            ControlState().Exclude(TControlStateFlag::csClicked);
        CheckBoxOnClick(*this);
    } catch (const EAbort&) {
        // A handler has said no, before the toggle or after it.
        Restyle(FCheckState, before);
    }
}

void TRdImageButton::MouseUp(TMouseButton button, TShiftState shift, TPoint point) {
    TRdGraphicControl::MouseUp(button, shift, point);
    if (IsLocked())
        return;
    if (!ClientRect().Contains(point))
        Restyle(FHover, false);
    Release();
    ReleaseIcon();
}

void TRdImageButton::Click() {
    Release();
    if (IconFullClick || !ReleaseIcon())
        TRdGraphicControl::Click();
}

void TRdImageButton::Release() {
    if (FDrawState == TDrawState::Down)
        SetDrawState(TDrawState::Normal);
    if (IconFullClick && FIconState == TIconState::Down) {
        const bool hovered = FHover || FDrawState == TDrawState::Selected;
        Restyle(FIconState, hovered ? TIconState::Hover : TIconState::Normal);
    }
}

// True when that was a click on the icon.
bool TRdImageButton::ReleaseIcon() {
    if (FIconState != TIconState::Down && FIconState != TIconState::Selected)
        return false;
    const bool onIcon = IconRect().Contains(FButtonPoint);
    if (FIconState == TIconState::Down)
        Restyle(FIconState, onIcon ? TIconState::Hover : TIconState::Normal);
    if (onIcon)
        IconOnClick(*this);
    return onIcon;
}

bool TRdImageButton::HintShow(THintInfo& info) {
    if (FAutoShowHint)
        info.HintStr = CutTextHint(FoundTextEllipsis(), Hint(), Caption());

    const TPart part = Enabled() ? PartAt(info.CursorPos) : TPart::Face;
    if (const std::wstring& hint = part == TPart::Icon ? IconHint : CheckBoxHint;
        part != TPart::Face && !hint.empty()) {
        info.HintStr = hint;
        info.CursorRect = part == TPart::Icon ? IconRect() : CheckBoxRect();
    }

    bool canShow = TRdGraphicControl::HintShow(info);
    OnShowHint(info.HintStr, canShow, info);
    return canShow;
}

void TRdImageButton::StartFade(TFade fade) {
    if (FHoverEffect == TAniEffect::ibeNone || !Enabled() || FLayout.ShowCheckBox || FExpand || IsDesigning() ||
        FImages.Normal.Empty() || FImages.Hover.Empty())
        return;
    FFade = fade;
    FFadeStep = kFirstFadeStep;
    FFadeTimer.SetEnabled(true);
}

void TRdImageButton::StepFade() {
    FFadeStep += kFadeStride;
    if (FFadeStep >= kLastFadeStep || (FHover && FDrawState == TDrawState::Down)) {
        FFade = TFade::None;
        FFadeTimer.SetEnabled(false);
    }
    Invalidate();
}

} // namespace vexo
