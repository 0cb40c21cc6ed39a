#include "skin/controls/image_button.h"

namespace vexo {

using enum TAlign;
using enum TAnchorKind;

TRdImageButton::TRdImageButton(TComponent* owner) : TRdGraphicControl(owner) {
    ControlStyle().Exclude(TControlStyleFlag::csSetCaption);

    const auto imagesChanged = [this](auto&...) { ImagesChanged(); };
    for (TPicture* image : {&FImages.Normal, &FImages.Hover, &FImages.Disabled, &FImages.Down, &FImages.Selected})
        image->OnChange = imagesChanged;
    FImageOption.OnChange = imagesChanged;
    FImageRange.OnChange = [this](TPersistent&) { FHitMask.reset(); };

    const auto iconsChanged = [this](TPersistent&) { UpdateLayout(); };
    for (TBoxPictures* set :
         std::initializer_list<TBoxPictures*>{&FUpIcons, &FDnIcons, &FUncheckedBox, &FCheckedBox, &FGrayedBox})
        set->Normal.OnChange = set->Hover.OnChange = set->Disabled.OnChange = iconsChanged;
    for (TStatePictures* set : {&FUpIcons, &FDnIcons})
        set->Down.OnChange = set->Selected.OnChange = iconsChanged;
    FExpandImage.OnChange = FSubCaptionFont.OnChange = FSubCaptionDataFont.OnChange = iconsChanged;

    Constraints().OnChange = [this, applyLimits = Constraints().OnChange](TPersistent& sender) {
        const TRect before = BoundsRect();
        {
            const TScopedValue sizing(FSizing, true);
            applyLimits(sender);
            TakeSize(BoundsRect().Size(), before);
        }
        UpdateLayout();
    };

    FFadeTimer.SetEnabled(false);
    FFadeTimer.SetInterval(std::chrono::milliseconds(10));
    FFadeTimer.SetOnTimer([this] { StepFade(); });
}

void TRdImageButton::SetName(std::wstring_view name) {
    const bool captionFollows = CaptionFollowsName();
    TRdGraphicControl::SetName(name);
    if (captionFollows)
        SetCaption(name);
}

void TRdImageButton::Invalidate() {
    FPlacedCaption.reset();
    TRdGraphicControl::Invalidate();
}

void TRdImageButton::AdjustSize() {
    TRdGraphicControl::AdjustSize();
    if (AutoSize() || FAutoSizeByText)
        UpdateLayout();
}

void TRdImageButton::SetDrawState(TDrawState state) {
    const bool iconFollows = IconLockBySelected && IconFullClick;
    if (state == TDrawState::Selected) {
        Restyle(FHover, false);
        if (iconFollows)
            FIconState = TIconState::Selected;
    } else if (state == TDrawState::Normal && FIconState == TIconState::Selected && iconFollows) {
        FIconState = TIconState::Normal;
    }
    Restyle(FDrawState, state);
}

void TRdImageButton::SetCheckState(TCheckBoxState state) {
    if (state == FCheckState)
        return;
    Restyle(FCheckState, state);
    OnCheckedChanged(*this);
}

void TRdImageButton::SetAutoShowHint(bool value) {
    FAutoShowHint = value;
    if (value)
        SetShowHint(true);
}

TRect TRdImageButton::IconRect() const {
    return vexo::IconRect(FLayout, ClientRect(), IconPicture().Size(), CaptionRect());
}

TRect TRdImageButton::CheckBoxRect() const {
    return vexo::CheckBoxRect(FLayout, ClientRect(), CheckBoxPicture().Size(), CaptionRect(), Font());
}

void TRdImageButton::Loaded() {
    TRdGraphicControl::Loaded();
    UpdateLayout();
}

void TRdImageButton::Resize() {
    FPlacedCaption.reset();
    TRdGraphicControl::Resize();
}

void TRdImageButton::TextChanged() {
    UpdateLayout();
    OnCaptionChanged(*this);
}

void TRdImageButton::FontChanged() {
    TRdGraphicControl::FontChanged();
    UpdateLayout();
}

void TRdImageButton::EnabledChanged() {
    if (Enabled()) {
        FDrawState = FStateWhenEnabled;
    } else {
        // A disabled button hears of no release, so it must not come back pressed.
        Release();
        FStateWhenEnabled = std::exchange(FDrawState, TDrawState::Disabled);
    }
    TRdGraphicControl::EnabledChanged();
}

void TRdImageButton::ImagesChanged() {
    FImageOption.AnswerMarginsRequest(FImages.Normal.Size());
    FNormalCopy = FHoverCopy = FHitMask = nullptr;
    UpdateLayout();
}

// Gives the button its automatic size, if it has one, and has it painted anew.
void TRdImageButton::UpdateLayout() {
    FPlacedCaption.reset();
    if (FSizing || IsLoading() || IsDestroying())
        return;
    const TScopedValue sizing(FSizing, true);

    const TRect before = BoundsRect();
    if (FAutoSizeByText) {
        const bool widthIsFree = Align() == alNone || Align() == alLeft || Align() == alRight;
        const bool heightIsFree = Align() == alNone || Align() == alTop || Align() == alBottom;
        TRect room = ClientRect();
        if (widthIsFree && Constraints().MaxWidth() != 0)
            room.right = Constraints().MaxWidth();
        const TSize needed = Placer(room).NeededSize(FUncheckedBox.Normal.Size());
        TakeSize(TSize(widthIsFree ? needed.cx : Width(), heightIsFree ? needed.cy : Height()), before);
    } else if (AutoSize() && !FImages.Normal.Empty()) {
        TakeSize(FImages.Normal.Size(), before);
    }
    Invalidate();
}

// The button grows away from the edges that its caption or its anchors hold on to.
void TRdImageButton::TakeSize(TSize size, const TRect& before) {
    const bool keepsRight = FLayout.CaptionAlignment == TAlignment::taRightJustify ||
                            (Anchors().Contains(akRight) && !Anchors().Contains(akLeft));
    const bool keepsBottom = FLayout.TextAlignY == TVerticalAlignment::taAlignBottom ||
                             (Anchors().Contains(akBottom) && !Anchors().Contains(akTop));
    size = Constraints().Limits().Clamp(size);
    SetBounds(keepsRight ? before.right - size.cx : before.left, keepsBottom ? before.bottom - size.cy : before.top,
              size.cx, size.cy);
}

TCaptionPlacer TRdImageButton::Placer(const TRect& client) const {
    return {FLayout, Font(), Caption(), client, FLayout.IconVisible ? IconPicture().Size() : TSize()};
}

const TPlacedCaption& TRdImageButton::PlacedCaption() const {
    if (!FPlacedCaption)
        FPlacedCaption = Placer(ClientRect()).Place();
    return *FPlacedCaption;
}

} // namespace vexo
