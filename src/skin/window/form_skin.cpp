#include "skin/window/form_skin.h"

#include "base/exception.h"
#include "base/scope.h"
#include "imaging/drawing/fills.h"
#include "imaging/drawing/super_stretch.h"
#include "skin/window/form_outline.h"
#include "skin/window/form_shadow.h"
#include "ui/form.h"
#include "ui/graphics/device_context.h"
#include "ui/property.h"

#include <chrono>
#include <tuple>
#include <utility>

namespace vexo {
namespace {

constexpr std::chrono::milliseconds kFlashTime{50};

void RefuseSecondSkin(const TComponent* window, const TRdFormSkin& newcomer) {
    const TRdFormSkin* existing = window ? FindFormSkin(*window) : nullptr;
    if (existing && existing != &newcomer)
        throw Exception(L"can not create 2rd TRdFormSkin, exists: " + existing->Name());
}

} // namespace

TRdFormSkin::TRdFormSkin(TComponent* owner) : TComponent(owner) {
    RefuseSecondSkin(owner, *this);
    FFlashTimer.SetEnabled(false);
    FFlashTimer.SetInterval(kFlashTime);
    FFlashTimer.SetOnTimer([this] { FlashTimer(); });
    FShadow = MakeComponent<TRdFormShadowBg>(this, *this);
    TakeOwner(dynamic_cast<TWinControl*>(owner));

    FPicShadow.OnChange = [this](TPersistent&) { RepaintShadow(); };
    FPicShadowOption.OnChange = [this] {
        FPicShadowOption.AnswerMarginsRequest(FPicShadow.Size());
        RepaintShadow();
    };
    FBorderLines.OnChange = [this] { RepaintShadow(); };
    FEllipseSize.OnChange = [this] {
        ApplyRegion();
        RepaintShadow();
    };
    FShadowFrame.OnChange = [this] {
        if (FShadowFrame.Enabled() && FForm && IsDesigning() && !IsLoading())
            FForm->SetBorderStyle(TBorderStyle::bsNone);
        ShadowFrameChanged();
        RepaintShadow();
    };
    if (IsDesigning())
        Attach();
}

TRdFormSkin::~TRdFormSkin() {
    UnhookOwner();
    FShadow.reset();
}

const TPropertyTable& TRdFormSkin::Properties() const {
    using T = TRdFormSkin;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdFormSkin", TComponent::Properties())
        .Add(L"FixFlashBlack", &T::FixFlashBlack, &T::SetFixFlashBlack)
        .Add(L"FormColor", &T::FormColor, &T::SetFormColor).NotStored()
        .Reference(L"OwnerForm", &T::OwnerForm, &T::SetOwnerForm).NotStored()
        .Object(L"PicShadow", &T::FPicShadow)
        .Object(L"PicShadowOption", &T::FPicShadowOption)
        .Object(L"EllipseSize", &T::FEllipseSize)
        .Object(L"BorderLines", &T::FBorderLines)
        .Object(L"ShadowFrame", &T::FShadowFrame)
        .Object(L"AllSkin", &T::FAllSkin)
        .Event(L"OnShadowPaintEnd", &T::OnShadowPaintEnd);
    // clang-format on
    return table;
}

void TRdFormSkin::Attach() {
    if (std::exchange(FAttached, true))
        return;
    HookOwner();
    ApplyOptions();
}

void TRdFormSkin::Loaded() {
    FAllSkin.ApplySkin();
    TComponent::Loaded();
    HookOwner();
    ApplyOptions();
}

void TRdFormSkin::SetOwnerForm(TWinControl* window) {
    if (window == FWindow)
        return;
    RefuseSecondSkin(window, *this);
    TakeOwner(window);
    HookOwner();
    ApplyOptions();
}

void TRdFormSkin::Notification(TComponent& removed) {
    // A window tells of its end while it still has its WindowProc.
    if (&removed == FWindow)
        TakeOwner(nullptr);
    TComponent::Notification(removed);
}

void TRdFormSkin::SetFixFlashBlack(bool value) {
    FFixFlashBlack = value;
    if (value && FForm && IsDesigning() && !IsLoading())
        FForm->SetAlphaBlend(true);
}

TColor TRdFormSkin::FormColor() const {
    return FWindow ? FWindow->Color() : clWindow;
}

void TRdFormSkin::SetFormColor(TColor value) {
    if (FWindow)
        FWindow->SetColor(value);
    RepaintShadow();
}

void TRdFormSkin::SetAllSkin(const TRdSkinClass& value) {
    if (!FAllSkin.SameAs(value))
        FAllSkin.Assign(&value);
}

void TRdFormSkin::PaintShadow(TCanvas& canvas, TSize size) {
    const TRect area(size);
    const TSavedCanvas saved(canvas);
    ClipTo(canvas.Handle(), area);
    DrawSuperStretch(canvas, FPicShadow.Graphic(), FPicShadowOption.Inside(area), FPicShadowOption);
    DrawBorderLines(canvas, FShadowFrame.Inside(area), FBorderLines, FEllipseSize);

    const TScopedValue lent(FShadowCanvas, &canvas);
    OnShadowPaintEnd(*this);
}

void TRdFormSkin::PaintBackground(TCanvas& canvas) {
    if (FWindow)
        FillGradientRect(canvas, FWindow->ClientRect(), FormColor(), FormColor());
}

void TRdFormSkin::OwnerResized() {
    if (!FWindow->Visible())
        return;
    const TSize size = FWindow->BoundsRect().Size();
    const bool resized = std::exchange(FOwnerSize, size) != size;
    if (FEllipseSize.IsSet() && (resized || FRestoring))
        ApplyRegion();
    if (resized)
        ShadowFrameChanged();
}

void TRdFormSkin::TakeOwner(TWinControl* window) {
    if (FWindow) {
        UnhookOwner();
        RemoveFreeNotification(*FWindow);
        DropShadowHandle();
    }
    FWindow = window;
    FForm = dynamic_cast<TForm*>(window);
    FOwnerSize = {};
    if (FWindow)
        FreeNotification(*FWindow);
}

void TRdFormSkin::HookOwner() {
    if (!FWindow || FOwnerWindowProc)
        return;
    FOwnerWindowProc = std::exchange(FWindow->WindowProc, [this](TMessage& message) { OwnerWndProc(message); });
    if (FForm) {
        FForm->OnAlphaApplied = [this](std::uint8_t alpha) { FShadow->SetAlphaBlendValue(alpha); };
        FShadow->SetAlphaBlendValue(FForm->AlphaBlendValue());
    }
}

void TRdFormSkin::UnhookOwner() {
    if (!FOwnerWindowProc)
        return;
    FWindow->WindowProc = std::exchange(FOwnerWindowProc, nullptr);
    FFlashFixArmed = false;
    if (FForm)
        FForm->OnAlphaApplied = nullptr;
    if (FFlashTimer.Enabled())
        FlashTimer();
}

bool TRdFormSkin::IsLive() const {
    return FWindow && !IsLoading() && !IsDestroying();
}

void TRdFormSkin::ApplyOptions() {
    if (!IsLive())
        return;
    SetFixFlashBlack(FFixFlashBlack);
    FFlashFixArmed = FFixFlashBlack && FForm && !IsDesigning();
    if (FEllipseSize.IsSet())
        ApplyRegion();
    ShadowFrameChanged();
}

void TRdFormSkin::ApplyRegion() {
    if (!IsLive() || FWindow->IsDesigning() || !FWindow->HandleAllocated())
        return;
    const HWND window = FWindow->WindowHandle();
    const bool normal = FForm ? FForm->WindowState() == TWindowState::wsNormal : !IsZoomed(window) && !IsIconic(window);
    TGdiHandle<HRGN> region;
    if (normal && FEllipseSize.IsSet())
        region = MakeWindowRegion(FWindow->BoundsRect().Size(), FEllipseSize);
    // The window takes the region over.
    if (SetWindowRgn(window, region.Get(), TRUE))
        std::ignore = region.Release();
}

void TRdFormSkin::RepaintShadow() {
    if (IsLive())
        FShadow->RenderShadow();
}

void TRdFormSkin::ShadowFrameChanged() {
    if (IsLive())
        FShadow->SyncToOwner();
}

void TRdFormSkin::DropShadowHandle() {
    FShadow->Hide();
    FShadow->DestroyHandle();
}

TRdFormSkin* FindFormSkin(const TComponent& window) {
    for (TComponent* client : window.FreeNotificationClients()) {
        if (auto* skin = dynamic_cast<TRdFormSkin*>(client))
            return skin;
    }
    return nullptr;
}

} // namespace vexo
