#include "ui/control.h"

#include "ui/application.h"
#include "ui/control_hooks.h"
#include "ui/controls/popup_menu.h"
#include "ui/form.h"
#include "ui/form_reader.h"
#include "ui/property.h"
#include "ui/screen.h"

#include <utility>

namespace vexo {

TControl::TControl(TComponent* owner)
    : TComponent(owner), WindowProc([this](TMessage& message) { WndProc(message); }),
      FConstraints(std::make_unique<TSizeConstraints>()), FFont(std::make_unique<TFont>()) {
    using enum TControlStyleFlag;
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    FFont->OnChange = [this](TPersistent&) { OwnFontChanged(); };
    FMargins.OnChange = [this](TPersistent&) { RequestAlign(); };
    FConstraints->OnChange = [this](TPersistent&) { AdjustSize(); };
}

TControl::~TControl() {
    Dismantle();
    TControl::SetParent(nullptr);
    Application().ForgetControl(*this);
}

const TPropertyTable& TControl::Properties() const {
    using T = TControl;
    const auto hasOwnAnchors = [](const T& control) { return control.FAnchors != AnchorsOf(control.FAlign); };
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TControl", TComponent::Properties())
        .Add(L"Left", &T::Left, &T::SetLeft)
        .Add(L"Top", &T::Top, &T::SetTop)
        .Add(L"Width", &T::Width, &T::SetWidth)
        .Add(L"Height", &T::Height, &T::SetHeight)
        .Add(L"Align", &T::Align, &T::SetAlign)
        .Add(L"AlignWithMargins", &T::AlignWithMargins, &T::SetAlignWithMargins)
        .Add(L"Anchors", &T::Anchors, &T::SetAnchors).StoredIf(hasOwnAnchors)
        .Object(L"Margins", &T::FMargins)
        .Object(L"Constraints", &T::Constraints)
        .Add(L"BiDiMode", &T::BiDiMode, &T::SetBiDiMode)
        .Add(L"Color", &T::Color, &T::SetColor).StoredIf(std::not_fn(&T::ParentColor))
        .Add(L"Cursor", &T::Cursor, &T::SetCursor)
        .Add(L"Enabled", &T::Enabled, &T::SetEnabled).Default(true)
        .Object(L"Font", &T::Font).StoredIf(std::not_fn(&T::ParentFont))
        .Add(L"Hint", &T::Hint, &T::SetHint)
        .Add(L"ParentColor", &T::ParentColor, &T::SetParentColor).Default(true)
        .Add(L"ParentFont", &T::ParentFont, &T::SetParentFont).Default(true)
        .Add(L"ParentShowHint", &T::ParentShowHint, &T::SetParentShowHint).Default(true)
        .Reference(L"PopupMenu", &T::PopupMenu, &T::SetPopupMenu)
        .Add(L"ShowHint", &T::ShowHint, &T::SetShowHint).StoredIf(std::not_fn(&T::ParentShowHint))
        .Add(L"Visible", &T::Visible, &T::SetVisible).Default(true)
        .Event(L"OnCanResize", &T::OnCanResize)
        .Event(L"OnClick", &T::OnClick)
        .Event(L"OnConstrainedResize", &T::OnConstrainedResize)
        .Event(L"OnContextPopup", &T::OnContextPopup)
        .Event(L"OnDblClick", &T::OnDblClick)
        .Event(L"OnMouseActivate", &T::OnMouseActivate)
        .Event(L"OnMouseDown", &T::OnMouseDown)
        .Event(L"OnMouseEnter", &T::OnMouseEnter)
        .Event(L"OnMouseLeave", &T::OnMouseLeave)
        .Event(L"OnMouseMove", &T::OnMouseMove)
        .Event(L"OnMouseUp", &T::OnMouseUp)
        .Event(L"OnMouseWheel", &T::OnMouseWheel)
        .Event(L"OnMouseWheelDown", &T::OnMouseWheelDown)
        .Event(L"OnMouseWheelUp", &T::OnMouseWheelUp)
        .Event(L"OnResize", &T::OnResize);
    // clang-format on
    return table;
}

void TControl::SetName(std::wstring_view name) {
    const bool textFollows =
        FControlStyle.Contains(TControlStyleFlag::csSetCaption) && !IsLoading() && Name() == Text();
    TComponent::SetName(name);
    if (textFollows)
        SetText(name);
}

void TControl::Notification(TComponent& removed) {
    TComponent::Notification(removed);
    if (&removed == FPopupMenu)
        FPopupMenu = nullptr;
}

void TControl::ReadState(TFormReader& reader) {
    if (auto* parent = dynamic_cast<TWinControl*>(reader.Parent()))
        SetParent(parent);
    TComponent::ReadState(reader);
}

void TControl::Loaded() {
    TComponent::Loaded();
    AdjustSize();
}

void TControl::SetParent(TWinControl* parent) {
    if (FParent == parent)
        return;
    for (const TControl* above = parent; above; above = above->FParent) {
        if (above == this)
            throw EInvalidOperation(L"A control cannot have itself as its parent");
    }
    if (FParent)
        FParent->RemoveControl(*this);
    if (parent)
        parent->InsertControl(*this);
}

TForm* TControl::ParentForm() {
    return FParent ? FParent->ParentForm() : dynamic_cast<TForm*>(this);
}

TWinControl* TControl::WindowHost() {
    return FWindowed ? static_cast<TWinControl*>(this) : FParent;
}

void TControl::SetZOrder(bool topMost) {
    if (!FParent)
        return;
    FParent->Restack(*this, topMost);
    Invalidate();
}

void TControl::SetVisible(bool visible) {
    if (FVisible == visible)
        return;
    VisibleChanging();
    FVisible = visible;
    InvalidatePlace(visible && IsOpaque());
    VisibleChanged();
    RequestAlign();
}

void TControl::Show() {
    if (FParent)
        FParent->ShowControl(*this);
    SetVisible(true);
}

bool TControl::IsDrawn() const {
    return FVisible || (IsDesigning() && !FControlStyle.Contains(TControlStyleFlag::csNoDesignVisible));
}

void TControl::SetEnabled(bool enabled) {
    if (std::exchange(FEnabled, enabled) != enabled)
        EnabledChanged();
}

void TControl::SetText(std::wstring_view text) {
    if (Text() == text)
        return;
    StoreText(text);
    TextChanged();
}

void TControl::SetColor(TColor color) {
    FParentColor = false;
    if (std::exchange(FColor, color) != color)
        ColorChanged();
}

void TControl::SetParentColor(bool fromParent) {
    if (std::exchange(FParentColor, fromParent) != fromParent)
        FollowParent();
}

void TControl::SetParentFont(bool fromParent) {
    if (std::exchange(FParentFont, fromParent) != fromParent)
        FollowParent();
}

void TControl::ReplaceFont(std::unique_ptr<TFont> font) {
    font->OnChange = FFont->OnChange;
    FFont = std::move(font);
}

void TControl::OwnFontChanged() {
    if (!FTakingParentFont)
        FParentFont = false;
    FontChanged();
}

void TControl::SetBiDiMode(TBiDiMode mode) {
    Restyle(FBiDiMode, mode);
}

void TControl::SetCursor(TCursor cursor) {
    if (std::exchange(FCursor, cursor) != cursor && Application().MouseControl() == this)
        TScreen::RefreshCursor();
}

void TControl::SetShowHint(bool show) {
    FParentShowHint = false;
    if (std::exchange(FShowHint, show) != show)
        ShowHintChanged();
}

void TControl::SetParentShowHint(bool fromParent) {
    if (std::exchange(FParentShowHint, fromParent) != fromParent)
        FollowParent();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    FPopupMenu = menu;
    if (menu)
        FreeNotification(*menu);
}

void TControl::FollowParent() {
    if (!FParent)
        return;
    if (FParentColor && std::exchange(FColor, FParent->FColor) != FParent->FColor)
        ColorChanged();
    if (FParentShowHint && std::exchange(FShowHint, FParent->FShowHint) != FParent->FShowHint)
        ShowHintChanged();
    if (FParentFont) {
        const TScopedValue taking(FTakingParentFont, true);
        SetFont(FParent->Font());
    }
}

void TControl::Invalidate() {
    if (IsDrawn())
        InvalidatePlace(IsOpaque());
}

void TControl::Update() {
    if (FParent)
        FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

// Windows sees to the place of a control that has a window.
void TControl::InvalidatePlace(bool opaque) {
    if (FWindowed || !FParent || !FParent->HandleAllocated())
        return;
    const TRect area = ControlHooks().InvalidationArea(*this);
    ControlHooks().InvalidateWindow(FParent->WindowHandle(), &area,
                                    !opaque && !FParent->IsOpaque() && !IsCoveredFromBelow());
}

bool TControl::IsCoveredFromBelow() const {
    const TRect bounds = BoundsRect();
    for (const TControl* below : FParent->Controls()) {
        if (below == this)
            break;
        if (below->FVisible && below->IsOpaque() && below->BoundsRect().Intersection(bounds) == bounds)
            return true;
    }
    return false;
}

} // namespace vexo
